#include "PageSmooth.h"

#include <algorithm>
#include <cmath>

namespace zirkota {

namespace {
// The pixels of a band at most: 4 MB, and a byte each for the ink.
constexpr int kBandPixels = 1 << 20;
}  // namespace

int PageSmooth::BandRows(int width) {
    return std::max(1, kBandPixels / std::max(1, width));
}

const std::uint32_t* PageSmooth::Band(std::span<const CanvasCall> frame,
                                      std::span<const CanvasCall> overlay, int width, int height,
                                      double scale, double left, double top, int inset,
                                      int firstRow) {
    width = std::max(width, 1);
    const int rows = std::clamp(height - firstRow, 1, BandRows(width));
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
    const int clipTop = std::max(inset - firstRow, 0);
    const int clipBottom = std::min(height - inset - firstRow, rows);
    for (int y = clipTop; y < clipBottom; ++y)
        std::fill_n(pixels_.begin() + y * width + inset, std::max(width - 2 * inset, 0),
                    0xFFFFFFFFu);
    const SmoothTarget target{pixels_.data(), width, rows, width, SmoothTarget::Order::RgbaBytes};
    const SmoothPlacement placement{scale,
                                    left,
                                    top - firstRow,
                                    std::max(1.0, std::round(scale)),
                                    inset,
                                    clipTop,
                                    width - inset,
                                    clipBottom};
    raster_.Begin(target, placement, true);
    for (const CanvasCall& call : frame) Replay(call, raster_);
    raster_.Finish();
    raster_.Begin(target, placement, false);
    for (const CanvasCall& call : overlay) Replay(call, raster_);
    raster_.Finish();
    return pixels_.data();
}

}  // namespace zirkota
