#include "PageSmooth.h"

#include <algorithm>
#include <cmath>

#include "canvas/CallDifference.h"

namespace zirkota {

namespace {
// The pixels of a band at most: 4 MB, and a byte each for the ink.
constexpr int kBandPixels = 1 << 20;
// How far a figure's ink reaches beyond the pixel centres it joins, in the
// picture's pixels (as the window's smooth picture has it).
constexpr int kReach = 4;

struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The canvas's device pixels that hold the boxes of the picture's pixels;
// none for no box.
Bounds OnCanvas(const std::vector<PixelRect>& boxes, double scale, double left, double top) {
    Bounds bounds;
    bool first = true;
    for (const PixelRect& r : boxes) {
        if (r.width <= 0 || r.height <= 0) continue;
        const Bounds box{static_cast<int>(std::floor(left + scale * r.x)),
                         static_cast<int>(std::floor(top + scale * r.y)),
                         static_cast<int>(std::ceil(left + scale * (r.x + r.width))),
                         static_cast<int>(std::ceil(top + scale * (r.y + r.height)))};
        bounds =
            first ? box
                  : Bounds{std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                           std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom)};
        first = false;
    }
    return bounds;
}
}  // namespace

const std::array<std::int32_t, 5>& PageSmooth::Changes(std::span<const CanvasCall> frame,
                                                       std::span<const CanvasCall> overlay,
                                                       int width, int height, double scale,
                                                       double left, double top, int inset,
                                                       bool whole, bool coarse) {
    whole = whole || (coarse_ && !coarse);
    coarse_ = coarse;
    const Placement placement{std::max(width, 1), std::max(height, 1), inset, scale, left, top};
    frame_ = frame;
    overlay_ = overlay;
    int x0 = 0, y0 = 0, x1 = placement.width, y1 = placement.height;
    if (!whole && placement == placement_ && scale > 0) {
        // In the picture's pixels, over as many as the canvas spans.
        const int across = static_cast<int>(std::ceil(width / scale)) + 1;
        const int down = static_cast<int>(std::ceil(height / scale)) + 1;
        std::vector<PixelRect> boxes = DifferingBoxes(shownFrame_, frame, kReach, across, down);
        const std::vector<PixelRect> over =
            DifferingBoxes(shownOverlay_, overlay, kReach, across, down);
        boxes.insert(boxes.end(), over.begin(), over.end());
        const Bounds bounds = OnCanvas(boxes, scale, left, top);
        x0 = std::max(bounds.left, inset);
        y0 = std::max(bounds.top, inset);
        x1 = std::max(x0, std::min(bounds.right, placement.width - inset));
        y1 = std::max(y0, std::min(bounds.bottom, placement.height - inset));
    }
    placement_ = placement;
    shownFrame_.assign(frame.begin(), frame.end());
    shownOverlay_.assign(overlay.begin(), overlay.end());
    const int partWidth = x1 - x0;
    part_ = {x0, y0, partWidth, y1 - y0, std::max(1, kBandPixels / std::max(1, partWidth))};
    return part_;
}

const std::uint32_t* PageSmooth::Band(int firstRow) {
    const Placement& p = placement_;
    const int partLeft = part_[0], partWidth = std::max(part_[2], 1);
    const int rows = std::clamp(part_[1] + part_[3] - firstRow, 1, part_[4]);
    pixels_.resize(static_cast<std::size_t>(partWidth) * static_cast<std::size_t>(rows));
    // The bevel frame's edge, in the band's own pixels.
    const int clipLeft = std::max(p.inset - partLeft, 0);
    const int clipRight = std::clamp(p.width - p.inset - partLeft, clipLeft, partWidth);
    const int clipTop = std::max(p.inset - firstRow, 0);
    const int clipBottom = std::clamp(p.height - p.inset - firstRow, clipTop, rows);
    for (int y = 0; y < rows; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * partWidth;
        const bool inside = y >= clipTop && y < clipBottom;
        std::fill_n(row, partWidth, 0u);
        if (inside) std::fill(row + clipLeft, row + clipRight, 0xFFFFFFFFu);
    }
    if (coarse_) {
        DrawCoarse(firstRow, rows, clipLeft, clipTop, clipRight, clipBottom);
        return pixels_.data();
    }
    const SmoothTarget target{pixels_.data(), partWidth, rows, partWidth,
                              SmoothTarget::Order::RgbaBytes};
    Draw(target, SmoothPlacement{p.scale, p.left - partLeft, p.top - firstRow,
                                 std::max(1.0, std::round(p.scale)), clipLeft, clipTop, clipRight,
                                 clipBottom, partLeft, firstRow, p.width, p.height});
    return pixels_.data();
}

void PageSmooth::Draw(const SmoothTarget& target, const SmoothPlacement& placement) {
    raster_.Begin(target, placement, true);
    for (const CanvasCall& call : frame_) Replay(call, raster_);
    raster_.Finish();
    raster_.Begin(target, placement, false);
    for (const CanvasCall& call : overlay_) Replay(call, raster_);
    raster_.Finish();
}

// The canvas's pixel (x, y) shows the half picture's pixel (x / 2, y / 2).
void PageSmooth::DrawCoarse(int firstRow, int rows, int clipLeft, int clipTop, int clipRight,
                            int clipBottom) {
    const Placement& p = placement_;
    const int partLeft = part_[0], partWidth = std::max(part_[2], 1);
    const int left = partLeft / 2, top = firstRow / 2;
    const int width = (partLeft + partWidth + 1) / 2 - left;
    const int height = (firstRow + rows + 1) / 2 - top;
    half_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu);
    Draw(SmoothTarget{half_.data(), width, height, width, SmoothTarget::Order::RgbaBytes},
         SmoothPlacement{p.scale / 2, p.left / 2 - left, p.top / 2 - top,
                         std::max(1.0, std::round(p.scale)) / 2, 0, 0, width, height, left, top,
                         (p.width + 1) / 2, (p.height + 1) / 2});
    for (int y = clipTop; y < clipBottom; ++y) {
        const std::uint32_t* from =
            half_.data() + static_cast<std::size_t>((firstRow + y) / 2 - top) * width;
        std::uint32_t* to = pixels_.data() + static_cast<std::size_t>(y) * partWidth;
        for (int x = clipLeft; x < clipRight; ++x) to[x] = from[(partLeft + x) / 2 - left];
    }
}

}  // namespace zirkota
