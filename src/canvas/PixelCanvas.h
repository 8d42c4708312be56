#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace zirkota {

// The picture of the drawing area as 32-bit pixels, 0xFFRRGGBB row by row
// (the layout a toolkit shows without conversion), white at start. Everything
// is clipped to the image before it is rasterised, so shapes whose coordinates
// reach the 32-bit limits cost no more than shapes that cross the image.
class PixelCanvas final : public Canvas {
  public:
    static constexpr int kWidth = 633;
    static constexpr int kHeight = 553;

    explicit PixelCanvas(int width = kWidth, int height = kHeight);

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
    void FillWhite(std::size_t begin, std::size_t end);  // buffer indices, end excluded
    void Fill(std::size_t begin, std::size_t end, std::uint32_t color);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    // One bit per chunk of 16 consecutive pixels of the buffer. A clear bit
    // means the whole chunk is white, so white fills pass it by: erasing a
    // frame rewrites only the chunks the frame coloured.
    std::vector<std::uint64_t> dirty_;
    // The rows' half spans of recently drawn ellipse sizes: a frame draws the
    // same few sizes again and again, so each size is worked out once.
    static constexpr std::size_t kSpanTables = 12;
    static constexpr std::uint64_t kMaxTableRows = 1024;
    struct BoxSize {
        std::uint64_t w = 0, h = 0;
    };
    std::array<BoxSize, kSpanTables> spanSizes_{};
    std::vector<std::int64_t> spanTables_;  // kSpanTables tables of kMaxTableRows rows
    std::size_t nextSpanTable_ = 0;
    std::vector<std::int64_t>
        spans_;  // scratch for Ellipse: one entry per visible row and two more
    std::uint32_t pen_ = 0xFF000000u;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
};

}  // namespace zirkota
