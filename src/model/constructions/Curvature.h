#pragma once

#include "model/Canvas.h"

namespace zirkota::curvature {

// The colours of the curvature construction, for the figures that show it too.
inline constexpr PenColor kOsculating = PenColor{0x6A3D9A};  // dark purple: the circle and its centre
inline constexpr PenColor kInflectionCircle = PenColor{0x8C6D00};  // dark yellow

}  // namespace zirkota::curvature
