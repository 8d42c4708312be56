/*
 * Evaluates closed-form motion formulas in extended precision and rounds each result to double as
 * it is stored, leaving the state untouched. KinematicsAt works at one crank angle,
 * PathKinematicsOf covers the whole path without an angle, and EulerSavaryAt combines a finished
 * point with the state, which must be the one that point was computed from. Quantities with no
 * meaning are left empty, while overflow throws.
 */
#include "model/Kinematics.h"

#include <cstdlib>
#include <numeric>

#include "model/TrainMotion.h"

namespace zirkota {

namespace {

Extended Length(PlanePoint p) {
    return Sqrt(p.x * p.x + p.y * p.y);
}

// Never returns an empty optional: an unstorable value throws, so an empty field means its
// assignment was skipped.
std::optional<double> Stored(Extended value) {
    return StoreDouble(value);
}

}  // namespace

// Compares magnitudes only, so 3 and −3 match; two zeros pass because the bound is then 0 and the
// test is `<=`.
bool SameLength(Extended a, Extended b) {
    a = Abs(a);
    b = Abs(b);
    const Extended larger = a > b ? a : b;
    return Abs(a - b) <= kSameLengthTolerance * larger;
}

PointKinematics KinematicsAt(const MechanismState& state, Extended phi) {
    const MovingTrain train(state, phi);
    const Extended k = state.i;
    const Extended m = 1 - k;
    const PlanePoint t = train.Tracer();
    const PlanePoint v = train.TracerVelocity();
    const PlanePoint a = train.TracerAcceleration();
    const Extended speedSquared = v.x * v.x + v.y * v.y;
    const Extended speed = Sqrt(speedSquared);
    const Extended cross = v.x * a.y - v.y * a.x;  // Im(conj(T′)·T″)

    PointKinematics out;
    out.phi = StoreDouble(phi);
    out.x = StoreDouble(t.x);
    out.y = StoreDouble(t.y);
    out.vx = StoreDouble(v.x);
    out.vy = StoreDouble(v.y);
    out.speed = StoreDouble(speed);
    out.ax = StoreDouble(a.x);
    out.ay = StoreDouble(a.y);
    out.acceleration = StoreDouble(Length(a));

    const Extended topSpeed = Abs(Extended{state.l1}) + Abs(m * state.l2);
    // Guards the division by |T′|³, which near a cusp would turn rounding noise into a huge
    // curvature.
    if (speed > kCuspSpeedFraction * topSpeed) {
        out.curvature = Stored(Divide(cross, speedSquared * speed));
        const Extended topAcceleration = Abs(Extended{state.l1}) + Abs(m * m * state.l2);
        if (Abs(cross) > kCuspSpeedFraction * speed * topAcceleration) {
            // T + j·T′·|T′|²/Im(conj(T′)·T″)
            const Extended reach = Divide(speedSquared, cross);
            // Steps from the tracer along the velocity turned a quarter counter-clockwise; a
            // negative cross product flips the side. With l2 = 0 and l1 = 3, reach is 9/9 = 1 and
            // the centre falls on the pivot.
            out.centreX = Stored(t.x - v.y * reach);
            out.centreY = Stored(t.y + v.x * reach);
        }
    }
    if (m != 0) {
        const PlanePoint pole = train.crank.Along(Divide(-k * state.l1, m));
        out.poleX = Stored(pole.x);
        out.poleY = Stored(pole.y);
        // For i = −1 and l1 = 4, m is 2: the pole lies at 2 along the crank and this end at 2 + 1
        // = 3.
        const PlanePoint end =
            train.crank.Along(Divide(-k * state.l1, m) - Divide(k * state.l1, m * m));
        out.inflectionEndX = Stored(end.x);
        out.inflectionEndY = Stored(end.y);
    }
    const PlanePoint c = train.PlanetCentre();
    const PlanePoint cv = train.crank.Velocity();
    const PlanePoint ca = train.crank.Acceleration();
    out.planetX = StoreDouble(c.x);
    out.planetY = StoreDouble(c.y);
    out.planetVx = StoreDouble(cv.x);
    out.planetVy = StoreDouble(cv.y);
    out.planetAx = StoreDouble(ca.x);
    out.planetAy = StoreDouble(ca.y);
    return out;
}

PathKinematics PathKinematicsOf(const MechanismState& state) {
    const Extended k = state.i;
    const Extended m = 1 - k;
    const Extended l1 = state.l1, l2 = state.l2;
    const Extended crankSpeed = Abs(l1), armSpeed = Abs(m * l2);
    PathKinematics out;
    out.minSpeed = StoreDouble(Abs(crankSpeed - armSpeed));
    out.maxSpeed = StoreDouble(crankSpeed + armSpeed);

    // Im(conj(T′)·T″) = l1² + m³·l2² + m·(1 + m)·l1·l2·cos(k·phi): over the
    // closed path k·phi runs through |v'| whole turns.
    const Extended steady = l1 * l1 + m * m * m * l2 * l2;
    const Extended swing = m * (1 + m) * l1 * l2;
    // Near-equal magnitudes are excluded because the cross product then only touches zero without
    // changing sign, as at cusps. For v = −2, w = 2, l1 = 3, l2 = 1, steady is 17 and swing 18,
    // giving 2 inflections.
    if (!SameLength(crankSpeed, armSpeed) && !SameLength(steady, swing) &&
        Abs(steady) < Abs(swing)) {
        const std::int64_t v = state.v, w = state.w;
        out.inflections = 2 * std::llabs(v / std::gcd(v, w));
    }
    if (m != 0) {
        out.fixedCentrodeRadius = StoreDouble(Abs(Divide(k * l1, m)));
        out.movingCentrodeRadius = StoreDouble(Abs(Divide(l1, m)));
        out.inflectionDiameter = StoreDouble(Divide(-k * l1, m * m));
    }
    return out;
}

std::optional<EulerSavaryTerms> EulerSavaryAt(const MechanismState& state,
                                              const PointKinematics& point) {
    if (!point.poleX || !point.centreX) return std::nullopt;
    const Extended rayX = Extended{point.x} - *point.poleX;
    const Extended rayY = Extended{point.y} - *point.poleY;
    const Extended pt = Sqrt(rayX * rayX + rayY * rayY);
    if (pt == 0) return std::nullopt;
    const Extended ux = Divide(rayX, pt), uy = Divide(rayY, pt);
    // Projecting onto the ray keeps the sign: negative means the centre lies beyond the pole from
    // the tracer. For i = −1, l1 = 4, l2 = 1 at angle 0, pt is 3, pt0 is −1.5 and sinPsi is 1, so
    // 1/3 + 2/3 matches inverseD = 4/4.
    const Extended pt0 = (Extended{*point.centreX} - *point.poleX) * ux +
                         (Extended{*point.centreY} - *point.poleY) * uy;
    const Extended phi = point.phi;
    const Extended sinPsi = ux * Cos(phi) + uy * Sin(phi);
    const Extended m = 1 - Extended{state.i};
    EulerSavaryTerms terms;
    terms.pt = StoreDouble(pt);
    terms.pt0 = StoreDouble(pt0);
    terms.sinPsi = StoreDouble(sinPsi);
    terms.inverseD = StoreDouble(Divide(m * m, -Extended{state.i} * state.l1));
    return terms;
}

}  // namespace zirkota
