#pragma once

#include <QImage>
#include <QRegion>

#include <span>

#include "canvas/RecordingCanvas.h"

class QWidget;

namespace zirkota {

// How the drawing area shows in the smooth picture, for large screens and
// projectors: the last frame's canvas calls, then the constructions' over
// them, drawn again with QPainter at the screen's resolution, antialiased,
// enlarged by the screen's scale as the area is. Every line is one picture pixel wide
// rounded to whole screen pixels, so at 150 % all of them are two screen
// pixels wide, none one. Only the last frame shows: what older frames left
// on the classic picture beyond the erased disc is not drawn again.
class SmoothView {
  public:
    // The part of the area to draw again where the classic pixels in
    // `changed` (the picture's coordinates, which are the box's) changed.
    static QRegion Reach(const QRegion& changed);
    // Paints `region` (the box's own coordinates) of `box`.
    void Paint(QWidget& box, const QRegion& region, std::span<const CanvasCall> frame,
               std::span<const CanvasCall> constructions);

  private:
    QImage background_;  // the white area with the bevel frame, in screen pixels
};

}  // namespace zirkota
