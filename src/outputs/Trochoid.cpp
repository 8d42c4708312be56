/*
 * Describes the tracer as the sum of two turning vectors, the crank and the arm, whose
 * whole-number frequencies come from v and w in lowest terms. Position and velocity are summed
 * from the two vectors, while the bounds need only lengths and turns.
 */
#include "outputs/Trochoid.h"

#include <cstdlib>

namespace zirkota {

namespace {

// The crank and the arm as they turn with the path's parameter t.
TurningVector Crank(const Trochoid& path, Extended t) {
    const Extended a = static_cast<Extended>(path.crankTurns);
    return TurningVector(path.l1, a * t, a);
}
TurningVector Arm(const Trochoid& path, Extended t) {
    const Extended b = static_cast<Extended>(path.armTurns);
    return TurningVector(path.l2, b * t, b);
}

}  // namespace

Trochoid::Point Trochoid::At(Extended t) const {
    return Crank(*this, t).End() + Arm(*this, t).End();
}

Trochoid::Point Trochoid::Velocity(Extended t) const {
    return Crank(*this, t).Velocity() + Arm(*this, t).Velocity();
}

// Each derivative multiplies a vector's length by its frequency, and the sum of the lengths bounds
// the whole. Turns 1 and -2 with lengths 80 and 20 give 80 + 4 · 20 = 160 for k = 2.
Extended Trochoid::DerivativeBound(int k) const {
    const Extended a = Abs(static_cast<Extended>(crankTurns));
    const Extended b = Abs(static_cast<Extended>(armTurns));
    Extended aPower = 1, bPower = 1;
    for (int j = 0; j < k; ++j) {
        aPower *= a;
        bPower *= b;
    }
    return aPower * Abs(l1) + bPower * Abs(l2);
}

Extended Trochoid::Reach() const {
    return Abs(l1) + Abs(l2);
}

// Signs are dropped first, so the result is never negative; it is 0 only when both arguments are
// 0.
std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b) {
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Trochoid TrochoidOf(const MechanismState& state) {
    const std::int64_t v = state.v;
    const std::int64_t w = state.w;
    // w > 0 keeps g at 1 or more, so the divisions below are exact. For v = 6, w = 4, g is 2,
    // giving 2 crank turns and -1 arm turn.
    const std::int64_t g = GreatestCommonDivisor(v, w);
    Trochoid path;
    path.l1 = state.l1;
    path.l2 = state.l2;
    path.crankTurns = w / g;
    path.armTurns = (w - v) / g;
    return path;
}

}  // namespace zirkota
