#include "canvas/SvgCanvas.h"

#include <algorithm>
#include <cstdio>

// Coordinates: pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1)
// in the document's user units, so a pixel's centre is (x + 0.5, y + 0.5).
// Lines join the centres of their end pixels. An ellipse whose box covers
// columns L .. R-1 and rows T .. B-1 has centre ((L + R) / 2, (T + B) / 2) and
// radii ((R - L - 1) / 2, (B - T - 1) / 2): its 1-unit stroke then runs over
// the centres of the outermost covered pixels and fills exactly the box, as
// on the pixel canvas. A box 1 or 2 pixels wide or high, which the pixel
// canvas fills with the pen colour, becomes a rectangle in the pen colour; an
// empty box draws nothing. Document order is drawing order.

namespace zirkota {
namespace {

// n / 2 in decimal: "3", "3.5", "-0.5".
std::string Half(std::int64_t n) {
    std::string text = n < 0 ? "-" : "";
    const std::int64_t a = n < 0 ? -n : n;
    text += std::to_string(a / 2);
    if (a % 2 != 0) text += ".5";
    return text;
}

std::string PolylineElement(const std::string& points, PenColor color) {
    return "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + CssColor(color) +
           "\"/>\n";
}

// The centre of pixel (x, y) as an SVG point.
std::string PixelCentre(std::int32_t x, std::int32_t y) {
    return Half(2 * static_cast<std::int64_t>(x) + 1) + "," +
           Half(2 * static_cast<std::int64_t>(y) + 1);
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height) : width_(width), height_(height) {}

void SvgCanvas::FlushPolyline() {
    if (polyline_.empty()) return;
    body_ += PolylineElement(polyline_, pen_);
    polyline_.clear();
}

void SvgCanvas::SetPenColor(PenColor color) {
    if (color == pen_) return;
    FlushPolyline();
    pen_ = color;
}

void SvgCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    FlushPolyline();
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    const std::int64_t w = right - left;
    const std::int64_t h = bottom - top;
    if (w == 0 || h == 0) return;
    if (w <= 2 || h <= 2) {
        body_ += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) +
                 "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                 "\" fill=\"" + CssColor(pen_) + "\"/>\n";
        return;
    }
    body_ += "<ellipse cx=\"" + Half(left + right) + "\" cy=\"" + Half(top + bottom) + "\" rx=\"" +
             Half(w - 1) + "\" ry=\"" + Half(h - 1) + "\" fill=\"" +
             (outlinesOnly_ ? "none" : "#ffffff") + "\" stroke=\"" + CssColor(pen_) + "\"/>\n";
}

void SvgCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    FlushPolyline();
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::LineTo(std::int32_t x, std::int32_t y) {
    if (polyline_.empty()) polyline_ = PixelCentre(penX_, penY_);
    polyline_ += " " + PixelCentre(x, y);
    penX_ = x;
    penY_ = y;
}

std::string SvgCanvas::Document() const {
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    std::string doc;
    doc += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
           "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    doc += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    // A nested viewport clips the drawing to the area.
    doc += "<svg x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h +
           "\" overflow=\"hidden\">\n<g stroke-width=\"1\" shape-rendering=\"crispEdges\">\n";
    doc += body_;
    if (!polyline_.empty()) doc += PolylineElement(polyline_, pen_);
    doc += "</g>\n</svg>\n</svg>\n";
    return doc;
}

}  // namespace zirkota
