#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/MechanismState.h"
#include "model/SignificantText.h"

namespace zirkota::form {

// What the readouts under the picture tell of the frame on the screen: the
// tracer's speed and acceleration per radian of the crank (the values of
// `zirkota-render --kinematics-csv` for that frame) and per second at the
// speed bar's setting, its radius of curvature, and whether a cusp or an
// inflection falls on this frame.
struct Readouts {
    std::int32_t frame = 0;
    double degrees = 0;  // the crank angle the frame was drawn at
    double speedPerRadian = 0, speedPerSecond = 0;
    double accelerationPerRadian = 0, accelerationPerSecond = 0;
    // Empty at a cusp; infinite where the path is straight.
    std::optional<double> radius;
    // A frame stands for the crank angles within half a step either side of
    // its own, so that each cusp and inflection of the run falls on one frame.
    bool cusp = false;
    bool inflection = false;
};

// The readouts of frame `frame`, drawn at crank angle `phi`, with the speed
// bar at `speedPosition`. Throws FloatingPointError when a value overflows.
Readouts ReadoutsAt(const MechanismState& state, std::int32_t frame, double phi, int speedPosition);

// The line: "frame 100, crank 120°: speed 139.626/s (160/rad), acceleration
// 365.52/s² (480/rad²), radius of curvature none, at a cusp"; numbers to six
// significant digits.
std::string ReadoutText(const Readouts& readouts);

// Numbers read to a person's digits, as everywhere (model/SignificantText.h).
using zirkota::SignificantText;

}  // namespace zirkota::form
