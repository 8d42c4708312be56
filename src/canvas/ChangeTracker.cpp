#include "canvas/ChangeTracker.h"

#include <algorithm>
#include <bit>

// The changed runs become rectangles per band of rows: the columns touched
// in the band, in cells of 16, form runs, and runs whose gap is a single cell
// are joined.

namespace zirkota {

ChangeTracker::ChangeTracker(int width, int height) : width_(width), height_(height) {
    const std::size_t cells = (static_cast<std::size_t>(width) >> kCellShift) + 1;
    bandCells_.assign((cells >> 6) + 1, 0);
    const std::size_t bands = static_cast<std::size_t>((height + kChangeBand - 1) / kChangeBand);
    rects_.resize(bands * kRectsPerBand);
}

void ChangeTracker::BeginMarks() {
    rectCount_ = 0;
    band_ = -1;
    rowStart_ = rowEnd_ = 0;
}

std::span<const PixelRect> ChangeTracker::EndMarks() {
    EndBand();
    return {rects_.data(), rectCount_};
}

void ChangeTracker::MarkRows(std::size_t begin, std::size_t end) {
    // Chunks are runs of the buffer: one may end one row and begin the next.
    const std::size_t width = static_cast<std::size_t>(width_);
    for (std::size_t at = begin; at < end;) {
        const std::size_t y = at / width;
        const std::size_t rowStart = y * width;
        const std::size_t rowEnd = std::min(end, rowStart + width);
        const int band = static_cast<int>(y) / kChangeBand;
        if (band != band_) {
            EndBand();
            band_ = band;
        }
        const std::size_t last = (rowEnd - 1 - rowStart) >> kCellShift;
        for (std::size_t cell = (at - rowStart) >> kCellShift; cell <= last; ++cell) {
            bandCells_[cell >> 6] |= std::uint64_t{1} << (cell & 63);
        }
        rowStart_ = rowStart;
        rowEnd_ = rowStart + width;
        at = rowEnd;
    }
}

void ChangeTracker::EndBand() {
    if (band_ < 0) return;
    const int top = band_ * kChangeBand;
    const int rows = std::min(kChangeBand, height_ - top);
    int runs = 0;
    std::int64_t first = -1;  // the open run's cells
    std::int64_t last = -1;
    const auto emit = [&] {
        const int x = static_cast<int>(first << kCellShift);
        const int right = std::min(static_cast<int>((last + 1) << kCellShift), width_);
        rects_[rectCount_++] = {x, top, right - x, rows};
        ++runs;
    };
    for (std::size_t word = 0; word < bandCells_.size(); ++word) {
        std::uint64_t bits = bandCells_[word];
        bandCells_[word] = 0;
        while (bits != 0) {
            const std::int64_t cell = static_cast<std::int64_t>(
                (word << 6) | static_cast<unsigned>(std::countr_zero(bits)));
            bits &= bits - 1;
            if (first < 0) {
                first = cell;
            } else if (cell > last + 2 && runs + 1 < kRectsPerBand) {
                emit();
                first = cell;
            }
            last = cell;
        }
    }
    if (first >= 0) emit();
    band_ = -1;
    rowStart_ = rowEnd_ = 0;
}

}  // namespace zirkota
