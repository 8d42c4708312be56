#pragma once

#include "model/Canvas.h"
#include "model/Palette.h"

namespace zirkota::curvature {

// The colours of the curvature construction, for the figures that show it too.
inline constexpr PenColor kOsculating = palette::kOsculating.pen;  // the circle and its centre
inline constexpr PenColor kInflectionCircle = palette::kInflectionCircle.pen;

}  // namespace zirkota::curvature
