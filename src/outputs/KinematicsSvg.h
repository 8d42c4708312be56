#pragma once

#include <string>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/CrankAngle.h"

namespace zirkota {

struct KinematicsSvgOptions {
    int width = 840, height = 1188;  // the proportions of an A5 page
    CrankAngle angle;                // the crank angle, counter-clockwise from +x
};

// The train at one crank angle with the construction that explains its path:
// the velocity and acceleration arrows at the tracer T and the planet centre
// C (one stated scale for each kind), the instant centre P and the normal PT,
// both centrodes, the inflection circle, the osculating circle and its centre
// T0, and the path; the values (speeds, accelerations, the radius of
// curvature and the terms of the Euler–Savary relation) in a legend below.
// Colours from a palette that colour-blind readers tell apart, each kind of
// line also told apart by its dashes in grey.
Expected<std::string> KinematicsSvgDocument(const MechanismState& state,
                                            const KinematicsSvgOptions& options);

}  // namespace zirkota
