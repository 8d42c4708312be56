#pragma once

#include <cstdint>
#include <vector>

#include "model/Canvas.h"
#include "model/DrawingArea.h"

namespace zirkota::reference {

// The pixel canvas's first rasteriser, kept unchanged as the measure of the
// faster one: both must set every pixel alike. Straightforward on purpose:
// every ellipse row's span is computed afresh and every pixel is written.
class ReferencePixelCanvas final : public Canvas {
  public:
    explicit ReferencePixelCanvas(int width = kPictureWidth, int height = kPictureHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
    void Clear();                             // all white; pen black, position (0, 0)

    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t pen_ = 0xFF000000u;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
};

}  // namespace zirkota::reference
