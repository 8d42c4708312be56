// The kinematics plots on an A5 PDF page, drawn by cairo as the worksheet's
// pages are.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "outputs/KinematicsPlots.h"
#include "outputs/PdfDate.h"

namespace zirkota {

namespace {

// cairo calls this with each chunk of the PDF as it is produced, so the chunks must be appended in
// the order they come. `closure` is the std::string given when the surface was created.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Draws in picture pixels and relies on the caller to have set the transformation to the page.
// Each shape begins with cairo_new_path, because a path left over in the context would otherwise
// be drawn along with it.
class CairoPlotDrawing : public PlotDrawing {
  public:
    explicit CairoPlotDrawing(cairo_t* cr) : cr_(cr) {}

    void Line(double x1, double y1, double x2, double y2, const Pen& pen) override {
        cairo_new_path(cr_);
        cairo_move_to(cr_, x1, y1);
        cairo_line_to(cr_, x2, y2);
        Stroke(pen);
    }
    void Outline(const Rect& r, const Pen& pen) override {
        cairo_new_path(cr_);
        cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
        Stroke(pen);
    }
    void Curve(const std::vector<Piece>& pieces, const Rect& clip, const Pen& pen) override {
        // The clip and the line join belong to the context's state. Saving and restoring it
        // confines both to this curve; otherwise later labels and axes would be clipped to this
        // panel.
        cairo_save(cr_);
        cairo_rectangle(cr_, clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cr_);
        cairo_new_path(cr_);
        // The first point of a piece moves the pen without drawing, which keeps the pieces apart.
        for (const Piece& piece : pieces)
            for (std::size_t k = 0; k < piece.size(); ++k)
                (k == 0 ? cairo_move_to : cairo_line_to)(cr_, piece[k].first, piece[k].second);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        Stroke(pen);
        cairo_restore(cr_);
    }
    void Triangle(double x, double y, double size, const char* colour) override {
        cairo_new_path(cr_);
        cairo_move_to(cr_, x, y - size);
        cairo_line_to(cr_, x + size * 0.9, y + size * 0.6);
        cairo_line_to(cr_, x - size * 0.9, y + size * 0.6);
        cairo_close_path(cr_);
        SetColour(colour);
        cairo_fill(cr_);
    }
    void Ring(double x, double y, double radius, const Pen& pen) override {
        cairo_new_path(cr_);
        cairo_arc(cr_, x, y, radius, 0, 2 * 3.14159265358979323846);
        cairo_set_source_rgb(cr_, 1, 1, 1);
        // Keeps the path after filling, so that Stroke can draw the rim on it; cairo_fill would
        // clear it.
        cairo_fill_preserve(cr_);
        Stroke(pen);
    }
    void Text(const std::string& text, double x, double y, double size, const char* anchor,
              bool bold) override {
        cairo_select_font_face(cr_, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t extents;
        // cairo draws text from its start and knows no anchor, so the width is measured after font
        // and size are set. A "middle" text that advances by 60 starts 30 left of x, an "end" text
        // 60 left.
        cairo_text_extents(cr_, text.c_str(), &extents);
        const std::string where = anchor;
        const double shift = where == "middle" ? extents.x_advance / 2
                             : where == "end"  ? extents.x_advance
                                               : 0;
        cairo_new_path(cr_);
        cairo_move_to(cr_, x - shift, y);
        SetColour("#000000");
        cairo_show_text(cr_, text.c_str());
    }

  private:
    void SetColour(const char* colour) {
        // Skips the '#' and reads the rest as one hexadecimal number: "#1F4FD1" gives 31, 79 and
        // 209, each divided by 255 for cairo's range of 0 to 1.
        const long rgb = std::strtol(colour + 1, nullptr, 16);
        cairo_set_source_rgb(cr_, static_cast<double>((rgb >> 16) & 0xFF) / 255,
                             static_cast<double>((rgb >> 8) & 0xFF) / 255,
                             static_cast<double>(rgb & 0xFF) / 255);
    }
    // Draws the current path and clears it. Colour, width and dashes are set on every call, so no
    // pen inherits anything from the one before.
    void Stroke(const Pen& pen) {
        SetColour(pen.colour);
        cairo_set_line_width(cr_, pen.width);
        std::vector<double> dashes;
        // Reads the lengths one after another: "8 4" becomes {8, 4}. A null dash skips the loop.
        for (const char* at = pen.dash; at && *at;) {
            char* end = nullptr;
            const double length = std::strtod(at, &end);
            // strtod has found no further number; without this exit the loop would stay at the
            // same place for ever.
            if (end == at) break;
            dashes.push_back(length);
            at = end;
        }
        // An empty list turns dashing off, so a solid line after a dashed one comes out solid.
        cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_stroke(cr_);
    }
    // Borrowed: KinematicsPlotsPdf owns the context and keeps it alive longer than the drawing.
    cairo_t* cr_;
};

}  // namespace

Expected<std::string> KinematicsPlotsPdf(const MechanismState& state,
                                         const KinematicsPlotsOptions& options) {
    std::string bytes;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, kPlotsPageWidth, kPlotsPageHeight),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     cairo_destroy);
    cairo_t* cr = context.get();
    // Not the wall clock: the same curve makes the same bytes.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   PdfCreationDate().c_str());
    // The picture's pixels onto the page, centred, as large as fits.
    const double scale =
        std::min(kPlotsPageWidth / options.width, kPlotsPageHeight / options.height);
    cairo_translate(cr, (kPlotsPageWidth - scale * options.width) / 2,
                    (kPlotsPageHeight - scale * options.height) / 2);
    cairo_scale(cr, scale, scale);
    CairoPlotDrawing drawing(cr);
    const Status drawn = DrawKinematicsPlots(state, options, drawing);
    if (!drawn) return Expected<std::string>::Failure(drawn.Error());
    cairo_show_page(cr);
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Expected<std::string>::Failure(
            std::string("cairo could not make the PDF: ") +
            cairo_status_to_string(cairo_surface_status(surface.get())));
    return bytes;
}

}  // namespace zirkota
