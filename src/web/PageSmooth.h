#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "canvas/SmoothRaster.h"

namespace zirkota {

// The page's smooth picture: the last frame's calls and the constructions'
// over them drawn by the smooth rasteriser (canvas/SmoothRaster, the
// window's own) as the RGBA bytes of the page's canvas, which the page's
// script puts onto it as they are. A canvas of many device pixels is drawn
// in bands of rows, so that the core's fixed memory holds the pixels of one.
class PageSmooth {
  public:
    // Rows of a band for a canvas `width` device pixels wide.
    static int BandRows(int width);
    // The rows from `firstRow` (BandRows() of them, or fewer at the bottom)
    // of a canvas of `width` x `height` device pixels, the picture's pixel
    // (x, y) at (left + scale x, top + scale y), lines the picture's pixel
    // wide rounded to whole device pixels: white inside the bevel frame's
    // `inset` device pixels, clear over it. Valid until the next call.
    const std::uint32_t* Band(std::span<const CanvasCall> frame,
                              std::span<const CanvasCall> overlay, int width, int height,
                              double scale, double left, double top, int inset, int firstRow);

  private:
    std::vector<std::uint32_t> pixels_;
    SmoothRaster raster_;
};

}  // namespace zirkota
