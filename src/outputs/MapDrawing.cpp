#include "outputs/MapDrawing.h"

#include <algorithm>

#include "outputs/PdfText.h"
#include "outputs/SvgText.h"

namespace zirkota {

namespace {

// A circle from four Bézier arcs: the control points' distance, per radius.
constexpr double kCircleControl = 0.5522847498307936;

// The hatching's spacing and the grey of the looped region.
constexpr int kHatch = 8;
constexpr const char* kGreySvg = "#D0D0D0";
constexpr const char* kGreyPdf = "0.816";

std::string SvgPoints(const MapDrawing::Points& points) {
    std::string out;
    for (const auto& [x, y] : points)
        out += (out.empty() ? "" : " ") + SvgNumber(x) + "," + SvgNumber(y);
    return out;
}

std::string PdfPoint(Extended x, Extended y) {
    return SvgNumber(x) + " " + SvgNumber(y);
}

std::string PdfPath(const MapDrawing::Points& points) {
    std::string out;
    for (std::size_t k = 0; k < points.size(); ++k)
        out += PdfPoint(points[k].first, points[k].second) + (k == 0 ? " m\n" : " l\n");
    return out;
}

}  // namespace

SvgMapDrawing::SvgMapDrawing(int width, int height) : body_(SvgHeader(width, height)) {
    body_ += "<defs><pattern id=\"hatched\" width=\"" + std::to_string(kHatch) + "\" height=\"" +
             std::to_string(kHatch) + "\" patternUnits=\"userSpaceOnUse\"><path d=\"M0," +
             std::to_string(kHatch) + " L" + std::to_string(kHatch) +
             ",0\" stroke=\"#000000\" stroke-width=\"0.8\"/></pattern></defs>\n";
}

void SvgMapDrawing::Area(const Points& points, Fill fill) {
    const std::string colour = fill == Fill::kWhite  ? "#FFFFFF"
                               : fill == Fill::kGrey ? kGreySvg
                                                     : "url(#hatched)";
    body_ +=
        "<polygon fill=\"" + colour + "\" stroke=\"none\" points=\"" + SvgPoints(points) + "\"/>\n";
}

void SvgMapDrawing::Lines(const Points& points, const Pen& pen, bool closed) {
    body_ += std::string(closed ? "<polygon" : "<polyline") +
             " fill=\"none\" stroke=\"#000000\" stroke-width=\"" + SvgNumber(pen.width) + "\"" +
             (pen.dash ? std::string(" stroke-dasharray=\"") + pen.dash + "\"" : "") +
             " points=\"" + SvgPoints(points) + "\"/>\n";
}

void SvgMapDrawing::Dot(Extended x, Extended y, Extended radius, bool filled, double width) {
    body_ +=
        "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) + "\" r=\"" + SvgNumber(radius) +
        "\" " +
        (filled ? std::string("fill=\"#000000\"")
                : "fill=\"#FFFFFF\" stroke=\"#000000\" stroke-width=\"" + SvgNumber(width) + "\"") +
        "/>\n";
}

void SvgMapDrawing::Label(const std::string& text, Extended x, Extended y, int size,
                          const char* anchor) {
    body_ += "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" font-family=\"" +
             std::string(kCaptionFonts) + "\" font-size=\"" + std::to_string(size) +
             "\" text-anchor=\"" + anchor + "\">" + EscapeXml(text) + "</text>\n";
}

std::string SvgMapDrawing::Document() const {
    return body_ + "</svg>\n";
}

void PdfMapDrawing::Area(const Points& points, Fill fill) {
    if (fill != Fill::kHatched) {
        content_ +=
            std::string(fill == Fill::kWhite ? "1" : kGreyPdf) + " g\n" + PdfPath(points) + "h f\n";
        return;
    }
    // Diagonal lines over the polygon's bounding box, clipped to it.
    Extended left = points.front().first, right = left;
    Extended top = points.front().second, bottom = top;
    for (const auto& [x, y] : points) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    content_ += "q\n" + PdfPath(points) + "h W n 0 G 0.8 w [] 0 d\n";
    const Extended height = bottom - top;
    for (Extended x = left - height; x < right; x += kHatch)
        content_ += PdfPoint(x, bottom) + " m " + PdfPoint(x + height, top) + " l\n";
    content_ += "S Q\n";
}

void PdfMapDrawing::Lines(const Points& points, const Pen& pen, bool closed) {
    content_ += "0 G " + SvgNumber(pen.width) + " w [" + (pen.dash ? pen.dash : "") + "] 0 d\n" +
                PdfPath(points) + (closed ? "h S\n" : "S\n");
}

void PdfMapDrawing::Dot(Extended x, Extended y, Extended radius, bool filled, double width) {
    const Extended c = radius * Extended{kCircleControl};
    content_ += std::string(filled ? "0 g" : "1 g 0 G " + SvgNumber(width) + " w [] 0 d") + "\n" +
                PdfPoint(x + radius, y) + " m " + PdfPoint(x + radius, y + c) + " " +
                PdfPoint(x + c, y + radius) + " " + PdfPoint(x, y + radius) + " c " +
                PdfPoint(x - c, y + radius) + " " + PdfPoint(x - radius, y + c) + " " +
                PdfPoint(x - radius, y) + " c " + PdfPoint(x - radius, y - c) + " " +
                PdfPoint(x - c, y - radius) + " " + PdfPoint(x, y - radius) + " c " +
                PdfPoint(x + c, y - radius) + " " + PdfPoint(x + radius, y - c) + " " +
                PdfPoint(x + radius, y) + " c " + (filled ? "f\n" : "B\n");
}

void PdfMapDrawing::Label(const std::string& text, Extended x, Extended y, int size,
                          const char* anchor) {
    const std::vector<PdfTextRun> runs = PdfTextRuns(text, false);
    const Extended width = static_cast<Extended>(PdfTextWidth(runs)) * size / 1000;
    const std::string where = anchor;
    const Extended shift = where == "middle" ? width / 2 : where == "end" ? width : Extended{0};
    // Upright again under the page's flipped matrix.
    content_ += "BT 0 g 1 0 0 -1 " + PdfPoint(x - shift, y) + " Tm";
    for (const PdfTextRun& run : runs)
        content_ += std::string(" /") + PdfFontResource(run.font) + " " + std::to_string(size) +
                    " Tf " + PdfString(run.codes) + " Tj";
    content_ += " ET\n";
}

}  // namespace zirkota
