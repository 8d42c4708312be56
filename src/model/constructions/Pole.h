#pragma once

#include "model/Canvas.h"
#include "model/Palette.h"

namespace zirkota::pole {

// The colours of the instant centre's construction, for the figures that show it too.
inline constexpr PenColor kPole = palette::kPole.pen;  // P and the normal
inline constexpr PenColor kMovingCentrode = palette::kMovingCentrode.pen;
inline constexpr PenColor kFixedCentrode = palette::kFixedCentrode.pen;

}  // namespace zirkota::pole
