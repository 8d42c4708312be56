#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "canvas/ChangeTracker.h"  // PixelRect
#include "model/Canvas.h"
#include "model/DrawingArea.h"

namespace zirkota {

// The picture of the drawing area as 32-bit pixels, 0xFFRRGGBB row by row
// (the layout a toolkit shows without conversion), white at start. Everything
// is clipped to the image before it is rasterised, so shapes whose coordinates
// reach the 32-bit limits cost no more than shapes that cross the image.
class PixelCanvas final : public Canvas {
  public:
    explicit PixelCanvas(int width = kPictureWidth, int height = kPictureHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
    void Clear();                             // all white; pen black, position (0, 0)

    // Shows `above` over `below` within `rect` (clipped to this picture):
    // above's pixels where they are not white, below's elsewhere. All three
    // have this picture's size.
    void Compose(const PixelCanvas& below, const PixelCanvas& above, PixelRect rect);

    // On a layer over a picture, an ellipse is its outline alone: its white
    // interior would hide what lies under it, on the layer and below.
    void SetOutlineOnly(bool outlineOnly) { outlineOnly_ = outlineOnly; }

    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

  private:
    // The shown picture of a LayeredPicture is composed from its pictures'
    // chunks and bits directly.
    friend class LayeredPicture;

    // Storage that starts on a 64-byte boundary, so that each chunk of 16 pixels
    // is one cache line.
    template <typename T>
    struct LineAligned {
        using value_type = T;
        static constexpr std::align_val_t kAlignment{64};
        LineAligned() = default;
        template <typename U>
        explicit LineAligned(const LineAligned<U>&) {}
        T* allocate(std::size_t n) {
            return static_cast<T*>(::operator new(n * sizeof(T), kAlignment));
        }
        void deallocate(T* p, std::size_t) { ::operator delete(p, kAlignment); }
        friend bool operator==(const LineAligned&, const LineAligned&) = default;
    };

    void FillWhite(std::size_t begin, std::size_t end);  // buffer indices, end excluded
    void Fill(std::size_t begin, std::size_t end, std::uint32_t color);

    int width_;
    int height_;
    std::vector<std::uint32_t, LineAligned<std::uint32_t>> pixels_;
    // One bit per chunk of 16 consecutive pixels of the buffer. A clear bit
    // means the whole chunk is white, so white fills pass it by: erasing a
    // frame rewrites only the chunks the frame coloured.
    std::vector<std::uint64_t> dirty_;
    bool outlineOnly_ = false;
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
