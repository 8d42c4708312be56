#pragma once

#include "arithmetic/ExtendedMath.h"
#include "model/MechanismState.h"

namespace zirkota {

// A point (or a vector) of the plane in the user's length unit, the pivot at
// the origin, y up, angles counter-clockwise.
struct PlanePoint {
    Extended x, y;
};

inline PlanePoint operator+(PlanePoint a, PlanePoint b) {
    return {a.x + b.x, a.y + b.y};
}

// A vector of fixed length that turns about its start: at `angle` now, and
// turning `rate` radians for each radian of the parameter (the crank angle,
// or the path's parameter). Its end and that end's first two derivatives.
class TurningVector {
  public:
    TurningVector(Extended length, Extended angle, Extended rate)
        : length_(length), rate_(rate), cos_(Cos(angle)), sin_(Sin(angle)) {}

    PlanePoint End() const { return Along(length_); }
    // The point `distance` from the start in the vector's direction.
    PlanePoint Along(Extended distance) const { return {distance * cos_, distance * sin_}; }
    // j·rate·length·e^{j·angle}
    PlanePoint Velocity() const { return {-rate_ * length_ * sin_, rate_ * length_ * cos_}; }
    // −rate²·length·e^{j·angle}
    PlanePoint Acceleration() const {
        const Extended factor = rate_ * rate_ * length_;
        return {-factor * cos_, -factor * sin_};
    }

  private:
    Extended length_, rate_, cos_, sin_;
};

// The moving parts of the train at crank angle phi (radians): the crank from
// the pivot to the planet centre (length l1, angle phi), the arm fixed to the
// planet from its centre to the tracer (length l2, angle (1 − i)·phi, as the
// frame is drawn), and in the sun–idler–planet train the idler centre at
// l1 − 2·r2 along the crank. Derivatives are per radian of the crank.
struct MovingTrain {
    MovingTrain(const MechanismState& state, Extended phi);

    PlanePoint PlanetCentre() const { return crank.End(); }
    PlanePoint Arm() const { return arm.End(); }
    PlanePoint Tracer() const { return crank.End() + arm.End(); }
    PlanePoint TracerVelocity() const { return crank.Velocity() + arm.Velocity(); }
    PlanePoint TracerAcceleration() const { return crank.Acceleration() + arm.Acceleration(); }
    PlanePoint IdlerCentre() const { return crank.Along(idlerDistance); }

    TurningVector crank, arm;
    Extended idlerDistance;  // l1 − 2·r2
};

}  // namespace zirkota
