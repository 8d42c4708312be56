#pragma once

#include <optional>

#include "arithmetic/ExtendedMath.h"
#include "model/Canvas.h"
#include "model/MechanismState.h"
#include "model/Palette.h"

namespace zirkota::velocity {

// The colours of the arrows, for the figures that show them too: the
// tracer's and the planet centre's apart.
inline constexpr PenColor kVelocity = palette::kTracerVelocity.pen;
inline constexpr PenColor kAcceleration = palette::kTracerAcceleration.pen;
inline constexpr PenColor kPlanetVelocity = palette::kPlanetVelocity.pen;
inline constexpr PenColor kPlanetAcceleration = palette::kPlanetAcceleration.pen;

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
