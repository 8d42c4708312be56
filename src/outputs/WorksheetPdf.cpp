#include "outputs/WorksheetPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

#include "outputs/CurveFit.h"
#include "outputs/PathSvg.h"
#include "outputs/PdfDate.h"
#include "outputs/SvgText.h"
#include "text/Texts.h"

namespace zirkota {

namespace {
constexpr double kMargin = 42;  // about 15 mm
constexpr double kTitleSize = 16;
constexpr double kTitleHeight = 34;
constexpr double kCaptionSize = 9;
constexpr double kAnswerLines = 2;
constexpr double kAnswerSpacing = 18;
constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr int kCellsPerPage = kColumns * kRows;

// Cairo may call this many times for one document. The length is passed on because PDF data can
// contain zero bytes.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

void SetFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Centred on x at baseline y, smaller when it would run wider than `width`.
void CentredLine(cairo_t* cr, const std::string& text, double x, double y, double width,
                 double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // For a width of 240, text that measures 300 at size 9 is set at 7.2. It is measured again so
    // that the centring uses the width at the new size.
    if (extents.x_advance > width) {
        cairo_set_font_size(cr, size * width / extents.x_advance);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    cairo_move_to(cr, x - extents.x_advance / 2, y);
    cairo_show_text(cr, text.c_str());
}

// Only the first segment's start point is used. Each later curve begins where the one before it
// ended, so the segments must be contiguous and in order.
void DrawCurve(cairo_t* cr, const std::vector<CubicSegment>& segments, double stroke) {
    if (segments.empty()) return;
    cairo_new_path(cr);
    cairo_move_to(cr, static_cast<double>(segments.front().x0),
                  static_cast<double>(segments.front().y0));
    for (const CubicSegment& s : segments)
        cairo_curve_to(cr, static_cast<double>(s.x1), static_cast<double>(s.y1),
                       static_cast<double>(s.x2), static_cast<double>(s.y2),
                       static_cast<double>(s.x3), static_cast<double>(s.y3));
    // Closing gives the start point a round join like the others instead of two loose line ends.
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_set_line_width(cr, stroke);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
}  // namespace

PageExtent PageExtentOf(PageSize page) {
    return page == PageSize::Letter ? PageExtent{612, 792} : PageExtent{595.2756, 841.8898};
}

Expected<std::string> WorksheetPdf(const std::vector<ListedCurve>& curves,
                                   const WorksheetOptions& options) {
    const PageExtent page = PageExtentOf(options.page);
    std::string bytes;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, page.width, page.height));
    std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    if (!options.title.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       options.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "zirkota-render");
    // Not the wall clock: the same list makes the same bytes.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   PdfCreationDate().c_str());

    const double cellWidth = (page.width - 2 * kMargin) / kColumns;
    const double cellHeight = (page.height - 2 * kMargin - kTitleHeight) / kRows;
    const double textBlock = 1.8 * kCaptionSize + kAnswerLines * kAnswerSpacing;
    const double side = std::min(cellWidth, cellHeight - textBlock) - 16;
    const Extended largestReach = LargestReach(curves);
    const int pages = (static_cast<int>(curves.size()) + kCellsPerPage - 1) / kCellsPerPage;

    for (std::size_t k = 0; k < curves.size(); ++k) {
        const int onPage = static_cast<int>(k) % kCellsPerPage;
        if (onPage == 0) {
            if (k > 0) cairo_show_page(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            SetFont(cr, kTitleSize, true);
            const int number = static_cast<int>(k) / kCellsPerPage + 1;
            std::string title = options.title;
            if (pages > 1)
                title = title.empty()
                            ? text::Format(text::Id::SheetPage,
                                           {std::to_string(number), std::to_string(pages)})
                            : text::Format(text::Id::SheetTitledPage,
                                           {title, std::to_string(number), std::to_string(pages)});
            cairo_move_to(cr, kMargin, kMargin + kTitleSize);
            cairo_show_text(cr, title.c_str());
        }
        const double left = kMargin + (onPage % kColumns) * cellWidth;
        const double top = kMargin + kTitleHeight + (onPage / kColumns) * cellHeight;
        const Box box{left + (cellWidth - side) / 2, top + 8, side, side};
        const Trochoid path = TrochoidOf(curves[k].state);
        const Placement placement =
            options.commonScale ? CommonPlacement(largestReach, box) : FitPath(path, box);
        const std::int64_t count = SegmentsNeeded(path, placement.scale, kCurveTolerance);
        if (count > kMaxSegments)
            return Expected<std::string>::Failure("a path of the sheet needs too many segments");
        DrawCurve(cr, PathCurves(path, placement, count), static_cast<double>(options.stroke));

        cairo_set_source_rgb(cr, 0, 0, 0);
        SetFont(cr, kCaptionSize, false);
        const double captionY = top + 8 + side + 8 + kCaptionSize;
        CentredLine(cr, RatiosCaption(curves[k].state), left + cellWidth / 2, captionY,
                    cellWidth - 12, kCaptionSize);
        // Ruled lines to write the answers on.
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_set_line_width(cr, 0.5);
        for (int line = 1; line <= static_cast<int>(kAnswerLines); ++line) {
            const double y = captionY + line * kAnswerSpacing;
            cairo_move_to(cr, left + 12, y);
            cairo_line_to(cr, left + cellWidth - 12, y);
            cairo_stroke(cr);
        }
    }
    cairo_show_page(cr);
    context.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return Expected<std::string>::Failure(std::string("cannot make the PDF: ") +
                                              cairo_status_to_string(status));
    return bytes;
}

}  // namespace zirkota
