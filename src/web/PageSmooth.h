#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "canvas/SmoothRaster.h"

namespace zirkota {

// The page's smooth picture: the last frame's calls and the constructions'
// over them drawn by the smooth rasteriser (canvas/SmoothRaster, the
// window's own) as the RGBA bytes of the page's canvas, which the page's
// script puts onto it as they are. A frame is drawn again only where its
// calls draw otherwise than those the canvas shows, as the window's ticks
// are; a large part is drawn in bands of rows, so that the core's fixed
// memory holds the pixels of one.
class PageSmooth {
  public:
    // The part of a canvas of `width` x `height` device pixels to draw
    // again for these calls, the picture's pixel (x, y) at (left + scale x,
    // top + scale y), the bevel frame's `inset` device pixels along its
    // edges: its x, y, width and height, and the rows of a band; all of it
    // where `whole` (a canvas just cleared) or the placement changed. While
    // a handle is dragged (`coarse`) the picture is drawn at half the
    // resolution, each of its pixels on two by two of the canvas's, and the
    // first picture after the drag is drawn whole at the full one. Valid
    // until the next call; the calls must stay as they are until the last
    // Band() of this part.
    const std::array<std::int32_t, 5>& Changes(std::span<const CanvasCall> frame,
                                               std::span<const CanvasCall> overlay, int width,
                                               int height, double scale, double left, double top,
                                               int inset, bool whole, bool coarse);
    // The part's rows from `firstRow` (a band of them, or fewer at its
    // bottom) as RGBA bytes: white inside the bevel frame, clear over it,
    // lines the picture's pixel wide rounded to whole device pixels. Valid
    // until the next call.
    const std::uint32_t* Band(int firstRow);
    // Whether the canvas shows a coarse picture though no handle is dragged
    // any more: the exact one is to be drawn.
    bool Coarse(bool dragging) const { return coarse_ && !dragging; }

  private:
    // The band's rows at half the resolution, doubled into pixels_.
    void DrawCoarse(int firstRow, int rows, int clipLeft, int clipTop, int clipRight,
                    int clipBottom);
    // The calls onto the target, the frame's ellipses filled.
    void Draw(const SmoothTarget& target, const SmoothPlacement& placement);

    struct Placement {
        int width = 0, height = 0, inset = 0;
        double scale = 0, left = 0, top = 0;
        bool operator==(const Placement&) const = default;
    };
    Placement placement_;
    std::span<const CanvasCall> frame_, overlay_;
    std::vector<CanvasCall> shownFrame_, shownOverlay_;  // what the canvas shows
    std::array<std::int32_t, 5> part_{};
    bool coarse_ = false;  // what the canvas shows was drawn at half the resolution
    std::vector<std::uint32_t> pixels_, half_;
    SmoothRaster raster_;
};

}  // namespace zirkota
