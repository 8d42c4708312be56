#include "model/ShownKinematics.h"

namespace zirkota {

double ShownValue(Extended value, Extended termsSize) {
    if (Abs(value) <= kCuspSpeedFraction * Abs(termsSize)) return 0;
    return StoreDouble(value);
}

ShownKinematics ShownKinematicsOf(const MechanismState& state, const PointKinematics& point) {
    const Extended m = 1 - Extended{state.i};
    const Extended l1 = Abs(Extended{state.l1}), l2 = Abs(Extended{state.l2});
    // The velocity is l1·u′ + m·l2·w′, the acceleration l1·u″ + m²·l2·w″,
    // each term at most as long as its factor.
    const Extended speedTerms = l1 + Abs(m) * l2;
    const Extended accelerationTerms = l1 + m * m * l2;
    ShownKinematics out;
    out.speed = ShownValue(point.speed, speedTerms);
    out.acceleration = ShownValue(point.acceleration, accelerationTerms);
    const Extended planetVx = point.planetVx, planetVy = point.planetVy;
    const Extended planetAx = point.planetAx, planetAy = point.planetAy;
    out.planetSpeed = ShownValue(Sqrt(planetVx * planetVx + planetVy * planetVy), l1);
    out.planetAcceleration = ShownValue(Sqrt(planetAx * planetAx + planetAy * planetAy), l1);
    if (!point.curvature || out.speed == 0) {
        out.bend = PathBend::Cusp;
    } else if (!point.centreX || *point.curvature == 0) {
        out.bend = PathBend::Straight;
    } else {
        out.curvature = *point.curvature;
        out.radius = StoreDouble(Divide(1, Abs(Extended{*point.curvature})));
    }
    return out;
}

}  // namespace zirkota
