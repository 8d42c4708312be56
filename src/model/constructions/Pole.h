#pragma once

#include "model/Canvas.h"

namespace zirkota::pole {

// The colours of the instant centre's construction, for the figures that show it too.
inline constexpr PenColor kPole = PenColor{0xE69F00};  // orange: P, the normal, the moving centrode
inline constexpr PenColor kFixedCentrode = PenColor{0x56B4E9};  // sky blue

}  // namespace zirkota::pole
