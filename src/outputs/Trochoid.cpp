#include "Trochoid.h"

#include <cmath>
#include <cstdlib>

namespace zirkota {

Trochoid::Point Trochoid::At(Extended t) const {
    const Extended crank = static_cast<Extended>(crankTurns) * t;
    const Extended arm = static_cast<Extended>(armTurns) * t;
    return {l1 * std::cos(crank) + l2 * std::cos(arm), l1 * std::sin(crank) + l2 * std::sin(arm)};
}

Trochoid::Point Trochoid::Velocity(Extended t) const {
    const Extended a = static_cast<Extended>(crankTurns);
    const Extended b = static_cast<Extended>(armTurns);
    return {-a * l1 * std::sin(a * t) - b * l2 * std::sin(b * t),
            a * l1 * std::cos(a * t) + b * l2 * std::cos(b * t)};
}

Extended Trochoid::DerivativeBound(int k) const {
    const Extended a = std::fabs(static_cast<Extended>(crankTurns));
    const Extended b = std::fabs(static_cast<Extended>(armTurns));
    return std::pow(a, k) * std::fabs(l1) + std::pow(b, k) * std::fabs(l2);
}

Extended Trochoid::Reach() const {
    return std::fabs(l1) + std::fabs(l2);
}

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
    const std::int64_t g = GreatestCommonDivisor(v, w);
    Trochoid path;
    path.l1 = state.l1;
    path.l2 = state.l2;
    path.crankTurns = w / g;
    path.armTurns = (w - v) / g;
    return path;
}

}  // namespace zirkota
