#pragma once

#include <string>

#include "Expected.h"
#include "ExtendedMath.h"
#include "MechanismState.h"

namespace zirkota {

struct KinematicsPlotsOptions {
    int width = 840, height = 1188;  // the proportions of an A5 page
    bool cursor = false;             // a cursor at angleDegrees
    Extended angleDegrees = 0;
};

// The tracer's speed, the length of its acceleration and the path's signed
// curvature against the crank angle over the closed path, in three panels
// on one axis of degrees; the cusps and the inflection points marked and
// counted, and a cursor at the crank angle when asked for.
Expected<std::string> KinematicsPlotsSvg(const MechanismState& state,
                                         const KinematicsPlotsOptions& options);

}  // namespace zirkota
