// The plots' A5 page without cairo: lines, rectangles, polylines clipped to
// their panel, filled triangles, white rings and text in the standard PDF
// fonts, with their metrics for centred and right-aligned text.
#include <algorithm>
#include <cstdlib>

#include "outputs/KinematicsPlots.h"
#include "outputs/PdfPage.h"
#include "outputs/PdfText.h"
#include "outputs/SvgText.h"

namespace zirkota {

namespace {

// A circle from four Bézier arcs: the control points' distance, per radius.
constexpr double kCircleControl = 0.5522847498307936;

std::string Number(double value) {
    return SvgNumber(value);
}

std::string Point(double x, double y) {
    return Number(x) + " " + Number(y);
}

// "#RRGGBB" as PDF's three fractions.
std::string Colour(const char* colour) {
    const long rgb = std::strtol(colour + 1, nullptr, 16);
    std::string out;
    for (const int shift : {16, 8, 0})
        out += (out.empty() ? "" : " ") +
               SvgNumber(static_cast<Extended>((rgb >> shift) & 0xFF) / 255);
    return out;
}

// The drawing's operations as PDF operators, in picture pixels: the page's
// matrix turns them the right way up and onto the page.
class PdfPlotDrawing : public PlotDrawing {
  public:
    void Line(double x1, double y1, double x2, double y2, const Pen& pen) override {
        content_ += Point(x1, y1) + " m " + Point(x2, y2) + " l" + Stroke(pen) + " S\n";
    }
    void Outline(const Rect& r, const Pen& pen) override {
        content_ += Rectangle(r) + Stroke(pen) + " S\n";
    }
    void Curve(const std::vector<Piece>& pieces, const Rect& clip, const Pen& pen) override {
        content_ += "q " + Rectangle(clip) + " W n 1 j" + Stroke(pen) + "\n";
        for (const Piece& piece : pieces)
            for (std::size_t k = 0; k < piece.size(); ++k)
                content_ += Point(piece[k].first, piece[k].second) + (k == 0 ? " m\n" : " l\n");
        content_ += "S Q\n";
    }
    void Triangle(double x, double y, double size, const char* colour) override {
        content_ += Colour(colour) + " rg " + Point(x, y - size) + " m " +
                    Point(x + size * 0.9, y + size * 0.6) + " l " +
                    Point(x - size * 0.9, y + size * 0.6) + " l h f\n";
    }
    void Ring(double x, double y, double radius, const Pen& pen) override {
        const double c = radius * kCircleControl;
        content_ += "q 1 1 1 rg" + Stroke(pen) + " " + Point(x + radius, y) + " m " +
                    Point(x + radius, y + c) + " " + Point(x + c, y + radius) + " " +
                    Point(x, y + radius) + " c " + Point(x - c, y + radius) + " " +
                    Point(x - radius, y + c) + " " + Point(x - radius, y) + " c " +
                    Point(x - radius, y - c) + " " + Point(x - c, y - radius) + " " +
                    Point(x, y - radius) + " c " + Point(x + c, y - radius) + " " +
                    Point(x + radius, y - c) + " " + Point(x + radius, y) + " c B Q\n";
    }
    void Text(const std::string& text, double x, double y, double size, const char* anchor,
              bool bold) override {
        const std::vector<PdfTextRun> runs = PdfTextRuns(text, bold);
        const double width = static_cast<double>(PdfTextWidth(runs)) * size / 1000;
        const std::string where = anchor;
        const double shift = where == "middle" ? width / 2 : where == "end" ? width : 0;
        // Upright again under the page's flipped matrix.
        content_ += "BT 0 g 1 0 0 -1 " + Point(x - shift, y) + " Tm";
        for (const PdfTextRun& run : runs)
            content_ += std::string(" /") + PdfFontResource(run.font) + " " + Number(size) +
                        " Tf " + PdfString(run.codes) + " Tj";
        content_ += " ET\n";
    }

    const std::string& Content() const { return content_; }

  private:
    static std::string Rectangle(const Rect& r) {
        return Point(r.x, r.y) + " " + Point(r.width, r.height) + " re";
    }
    static std::string Stroke(const Pen& pen) {
        return " " + Colour(pen.colour) + " RG " + Number(pen.width) + " w [" +
               (pen.dash ? pen.dash : "") + "] 0 d";
    }
    std::string content_;
};

}  // namespace

Expected<std::string> KinematicsPlotsPlainPdf(const MechanismState& state,
                                              const KinematicsPlotsOptions& options) {
    // The picture's pixels onto the page, centred, as large as fits, y up.
    const double scale =
        std::min(kPlotsPageWidth / options.width, kPlotsPageHeight / options.height);
    const double left = (kPlotsPageWidth - scale * options.width) / 2;
    const double top = (kPlotsPageHeight - scale * options.height) / 2;
    PdfPlotDrawing drawing;
    const Status drawn = DrawKinematicsPlots(state, options, drawing);
    if (!drawn) return Expected<std::string>::Failure(drawn.Error());
    const std::string content = "q " + Number(scale) + " 0 0 " + Number(-scale) + " " +
                                Point(left, kPlotsPageHeight - top) + " cm\n" + drawing.Content() +
                                "Q";
    return OnePagePdf(kPlotsPageWidth, kPlotsPageHeight, content);
}

}  // namespace zirkota
