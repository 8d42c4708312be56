#pragma once

#include <cstdint>
#include <string>

#include "model/Canvas.h"
#include "model/DrawingArea.h"

namespace zirkota {

// A vector drawing of the calls in the same pixel coordinates: ellipses,
// lines, and each run of LineTo calls as one polyline, clipped to the area.
class SvgCanvas final : public Canvas {
  public:
    explicit SvgCanvas(int width = kPictureWidth, int height = kPictureHeight);

    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

    std::string Document() const;  // a complete SVG file on a white background

    // From here on ellipses are outlines alone, as on the layer the
    // constructions draw onto, where white is see-through.
    void DrawOutlinesOnly() { outlinesOnly_ = true; }

  private:
    void FlushPolyline();
    int width_;
    int height_;
    PenColor pen_ = PenColor::Black;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    std::string body_;
    std::string polyline_;  // points of the LineTo run in progress
    bool outlinesOnly_ = false;
};

}  // namespace zirkota
