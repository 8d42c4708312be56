#pragma once

#include <QImage>
#include <QRegion>

#include <span>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "canvas/SmoothRaster.h"

class QWidget;

namespace zirkota {

// How the drawing area shows in the smooth picture, for large screens and
// projectors: the last frame's canvas calls, then the constructions' over
// them, drawn again at the screen's resolution, antialiased, enlarged by the
// screen's scale as the area is, the path through its unrounded points. The
// program's own rasteriser (canvas/SmoothRaster) draws them into an image
// of the screen's pixels that is then copied to the screen: QPainter's
// antialiased stroke of lines wider than a screen pixel takes a second for
// a path of long chords (docs/performance.md). Every line is one picture
// pixel wide rounded to whole screen pixels, so at 150 % all of them are two
// screen pixels wide, none one. Only the last frame shows: what older frames
// left on the classic picture beyond the erased disc is not drawn again. A
// tick paints again only where the calls draw otherwise than before.
class SmoothView {
  public:
    // The part of `box` to paint again for the screen to show these calls
    // (the box's coordinates, which are the picture's): where they draw
    // otherwise than the calls it shows, as far as an antialiased line reaches.
    QRegion Changes(const QWidget& box, std::span<const CanvasCall> frame,
                    std::span<const CanvasCall> constructions);
    // Paints `region` (the box's own coordinates) of `box`.
    void Paint(QWidget& box, const QRegion& region, std::span<const CanvasCall> frame,
               std::span<const CanvasCall> constructions);

  private:
    QImage background_;  // the white area with the bevel frame, in screen pixels
    QImage drawn_;       // the smooth picture, in screen pixels
    SmoothRaster raster_;
    // The calls the screen shows, as of the last whole paint or Changes.
    std::vector<CanvasCall> shownFrame_, shownConstructions_;
};

}  // namespace zirkota
