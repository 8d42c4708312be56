#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zirkota {

// A rectangle of pixels: columns x .. x + width - 1, rows y .. y + height - 1.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The rectangles around what changed in a picture of 32-bit pixels, so that
// a window sends only that. The caller finds the changes itself (the layered
// picture, as it composes the pixels it shows) and marks them here.
class ChangeTracker {
  public:
    // Rows are grouped in bands of this height.
    static constexpr int kChangeBand = 16;
    // At most this many rectangles per band: further ones are merged into the last.
    static constexpr int kRectsPerBand = 4;

    ChangeTracker(int width, int height);

    // Between BeginMarks and EndMarks, Mark each changed run of the buffer
    // (width x height, row by row; indices, end excluded), in increasing
    // order. EndMarks gives the rectangles around them: in bands of
    // kChangeBand rows, sorted by band and then from left to right, never
    // overlapping nor touching side by side, at most kRectsPerBand per band.
    // They cover every marked pixel, and a few unmarked ones around them.
    // Empty when nothing was marked. Valid until the next BeginMarks.
    void BeginMarks();
    void Mark(std::size_t begin, std::size_t end);
    std::span<const PixelRect> EndMarks();

  private:
    static constexpr unsigned kCellShift = 4;  // the changed columns come in cells of 16

    // Mark for runs that leave the row marked last.
    void MarkRows(std::size_t begin, std::size_t end);
    void EndBand();

    int width_;
    int height_;
    // The columns of the current band that changed, in cells of 16, and the
    // rectangles found.
    int band_ = -1;
    std::vector<std::uint64_t> bandCells_;
    // The buffer indices of the row marked last, in the current band; empty
    // when there is none. Most runs lie within it and need no division.
    std::size_t rowStart_ = 0;
    std::size_t rowEnd_ = 0;
    std::vector<PixelRect> rects_;
    std::size_t rectCount_ = 0;
};

inline void ChangeTracker::Mark(std::size_t begin, std::size_t end) {
    if (begin < rowStart_ || end > rowEnd_) {
        MarkRows(begin, end);
        return;
    }
    const std::size_t last = (end - 1 - rowStart_) >> kCellShift;
    for (std::size_t cell = (begin - rowStart_) >> kCellShift; cell <= last; ++cell) {
        bandCells_[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    }
}

}  // namespace zirkota
