#pragma once

#include "arithmetic/ExtendedMath.h"
#include "model/Kinematics.h"
#include "model/MechanismState.h"

namespace zirkota {

// How the tracer's values read to a person, in the readouts, the legends,
// the figures, the plots and the facts alike (the CSV keeps the exact
// numbers). A value computed from terms of a certain size cannot be told
// from zero when it is below kCuspSpeedFraction of that size: the rounding
// of the terms alone could have made it. Such a value reads as 0.
double ShownValue(Extended value, Extended termsSize);

// What the path does at the point.
enum class PathBend {
    Curved,    // a finite radius of curvature
    Straight,  // at an inflection or on a straight stretch: radius ∞
    Cusp,      // the tracer stops: no curvature at all
};

struct ShownKinematics {
    double speed = 0, acceleration = 0;              // per radian of the crank
    double planetSpeed = 0, planetAcceleration = 0;  // of the planet centre C
    PathBend bend = PathBend::Curved;
    double curvature = 0;  // signed; 0 unless Curved
    double radius = 0;     // 1/|κ| where Curved
};

ShownKinematics ShownKinematicsOf(const MechanismState& state, const PointKinematics& point);

}  // namespace zirkota
