#pragma once

#include <optional>

#include "arithmetic/ExtendedMath.h"
#include "model/Canvas.h"
#include "model/MechanismState.h"

namespace zirkota::velocity {

// The colours of the arrows, for the figures that show them too.
inline constexpr PenColor kVelocity = PenColor{0x009E73};      // bluish green
inline constexpr PenColor kAcceleration = PenColor{0xCC79A7};  // reddish purple

// The velocity and acceleration arrows are drawn to one scale each, stated
// here so a legend can say it: the path's greatest speed (|l1| + |m·l2|, per
// radian of the crank) and greatest acceleration (|l1| + m²·|l2|) both come
// out as long as this fraction of the path's outer radius.
inline constexpr double kArrowFractionOfReach = 0.5;

// How long an arrow is drawn per unit of velocity (per radian) and of
// acceleration (per radian²), for a picture of `pixelsPerUnit` pixels a
// length unit; empty for a path without reach or acceleration.
struct ArrowScales {
    Extended perVelocity, perAcceleration;
};
std::optional<ArrowScales> ArrowScalesOf(const MechanismState& state, Extended pixelsPerUnit);

}  // namespace zirkota::velocity
