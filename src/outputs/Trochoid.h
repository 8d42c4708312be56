#pragma once

#include <cstdint>

#include "arithmetic/ExtendedMath.h"
#include "model/MechanismState.h"
#include "model/TrainMotion.h"

namespace zirkota {

// The tracer's path over one closed period, in the user's length unit with y
// up and the pivot at the origin. With the ratio reduced to v'/w', the crank
// turns w' times and the arm (1 - i)·w' = w' - v' times until the path first
// closes, so with t running once from 0 to 2π
//     tracer(t) = l1·e^{i·crankTurns·t} + l2·e^{i·armTurns·t},
// the crank angle being crankTurns·t. Both frequencies are whole numbers, so
// the point at t = 2π is the point at t = 0.
struct Trochoid {
    using Point = PlanePoint;
    Extended l1 = 0, l2 = 0;
    std::int64_t crankTurns = 1;  // w / gcd(|v|, w)
    std::int64_t armTurns = 0;    // (w - v) / gcd(|v|, w)

    Point At(Extended t) const;
    Point Velocity(Extended t) const;  // d/dt
    // Bound on the length of the k-th derivative along the whole path.
    Extended DerivativeBound(int k) const;
    // The farthest the tracer gets from the pivot: |l1| + |l2|.
    Extended Reach() const;
};

// The path of accepted entries (w > 0, v != 0).
Trochoid TrochoidOf(const MechanismState& state);

std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b);

}  // namespace zirkota
