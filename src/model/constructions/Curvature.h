#pragma once

#include "model/Canvas.h"

namespace zirkota::curvature {

// The colours of the curvature construction, for the figures that show it too.
// The osculating circle and its centre in dark purple.
inline constexpr PenColor kOsculating = PenColor{0x6A3D9A};
inline constexpr PenColor kInflectionCircle = PenColor{0x8C6D00};  // dark yellow

}  // namespace zirkota::curvature
