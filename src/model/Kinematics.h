#pragma once

#include <cstdint>
#include <optional>

#include "arithmetic/ExtendedMath.h"
#include "model/MechanismState.h"

namespace zirkota {

// The kinematics of the train in closed form, with k = i and m = 1 − k: the
// crank at angle phi, the arm at m·phi (as the frame is drawn), lengths in
// the user's unit, the pivot at the origin, y up, angles counter-clockwise,
// derivatives per radian of the crank. Every intermediate is Extended; the
// results are the doubles they round to. A value the mechanism does not
// define (the curvature at a cusp, the instant centre of a translation) is
// left empty, never infinite.

// Below this fraction of the path's top speed |l1| + |m·l2| a point counts
// as a cusp: its velocity's direction, and with it the curvature, is no
// longer told apart from the rounding of the arithmetic. The same fraction
// of the top acceleration marks a straight stretch (see centreX).
inline const Extended kCuspSpeedFraction = static_cast<Extended>(0x1p-24);  // exact

struct PointKinematics {
    double phi = 0;
    double x = 0, y = 0;                      // the tracer T
    double vx = 0, vy = 0, speed = 0;         // T′ and |T′|
    double ax = 0, ay = 0, acceleration = 0;  // T″ and |T″|
    // Signed curvature, positive where the path turns counter-clockwise;
    // empty at a cusp.
    std::optional<double> curvature;
    // The centre of curvature; empty at a cusp and where the path is straight
    // to within the rounding, |T′ × T″| at most 2⁻²⁴·|T′|·(|l1| + m²·|l2|):
    // a radius of curvature beyond 2²⁴ times the path's own size.
    std::optional<double> centreX, centreY;
    // The planet's instant centre P = −k·l1·u/m; empty for k = 1, a pure
    // translation. The inflection circle's far end from P, P + d·u; empty
    // with it.
    std::optional<double> poleX, poleY;
    std::optional<double> inflectionEndX, inflectionEndY;
    // The planet centre C = l1·u, C′ and C″.
    double planetX = 0, planetY = 0, planetVx = 0, planetVy = 0, planetAx = 0, planetAy = 0;
};

// The tracer and planet centre at crank angle phi. Throws FloatingPointError
// when a value overflows a double.
PointKinematics KinematicsAt(const MechanismState& state, Extended phi);

// What holds for the whole closed path.
struct PathKinematics {
    double minSpeed = 0, maxSpeed = 0;  // ||l1| − |m·l2|| and |l1| + |m·l2|
    // Points where the curvature changes sign: 2·|v'| (v'/w' the reduced
    // ratio) when |l1² + m³·l2²| < |m·(1 + m)·l1·l2|, otherwise none.
    std::int64_t inflections = 0;
    // Radius of the fixed centrode, |k·l1/m|, which is also the instant
    // centre's distance from the pivot; of the moving centrode about the
    // planet centre, |l1/m|; the inflection circle's signed diameter
    // d = −k·l1/m², positive when it lies from P towards the planet centre's
    // direction u. All empty for k = 1.
    std::optional<double> fixedCentrodeRadius, movingCentrodeRadius, inflectionDiameter;
};

PathKinematics PathKinematicsOf(const MechanismState& state);

// The Euler–Savary relation at a point: with PT the distance from the
// instant centre to the tracer, PT0 the signed distance to the centre of
// curvature along the same ray and ψ the angle from the pole tangent (j·u)
// to that ray, (1/PT − 1/PT0)·sin ψ = 1/d. Empty where a term is undefined.
struct EulerSavaryTerms {
    double pt = 0, pt0 = 0, sinPsi = 0, inverseD = 0;
};
std::optional<EulerSavaryTerms> EulerSavaryAt(const MechanismState& state,
                                              const PointKinematics& point);

// Two lengths (or speeds) count as equal when they differ by at most one part
// in 10^9 of the larger: decimal entries such as 0.3 and 3 × 0.1 are equal
// although their doubles are not, and no drawing can show a difference that
// small. Both zero is equal.
bool SameLength(Extended a, Extended b);
inline const Extended kSameLengthTolerance = Extended{1} / PowerOfTen(9);

}  // namespace zirkota
