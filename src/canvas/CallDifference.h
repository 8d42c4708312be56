#pragma once

#include <span>
#include <vector>

#include "canvas/ChangeTracker.h"
#include "canvas/RecordingCanvas.h"

namespace zirkota {

// Where two recordings, each replayed from the black pen at (0, 0), draw
// differently: the box of every line or ellipse that is not drawn alike in
// both (the same figure, in the same colour, a line from the same place),
// as either draws it, grown by `margin` pixels and cut to the `width` x
// `height` area. Calls are compared in their order; past the end of the
// shorter recording every figure of the longer one counts.
std::vector<PixelRect> DifferingBoxes(std::span<const CanvasCall> before,
                                      std::span<const CanvasCall> after, int margin, int width,
                                      int height);

}  // namespace zirkota
