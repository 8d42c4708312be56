#include "outputs/SelfCrossings.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "outputs/CurveFacts.h"

namespace zirkota {

namespace {

using Count = std::uint64_t;

Count Magnitude(std::int64_t value) {
    return static_cast<Count>(std::llabs(value));
}

// The rose through the pivot.
Count RoseCrossings(std::int64_t a, std::int64_t b, std::int64_t n) {
    if (a + b == 0) return 0;  // the straight stroke
    const Count lobes = Magnitude(n);
    const Count sum = Magnitude(a + b);
    const Count levels = sum % 2 == 1 ? sum - 1 : sum - 2;
    return lobes * levels / 2 + (lobes >= 2 ? 1 : 0);
}

}  // namespace

std::uint64_t SelfCrossings(const Trochoid& path) {
    const std::int64_t a = path.crankTurns;
    const std::int64_t b = path.armTurns;
    const std::int64_t n = a - b;
    if (b == 0) return 0;  // a circle
    const Extended l1 = path.l1, l2 = path.l2;
    const Extended crank = Abs(l1), arm = Abs(l2);
    if (SameLength(crank, arm)) return RoseCrossings(a, b, n);

    const Count lobes = Magnitude(n);
    const bool crankLonger = crank > arm;
    const std::int64_t winding = crankLonger ? a : b;
    const Count turns = Magnitude(winding);
    const Extended crankSpeed = static_cast<Extended>(a) * crank;
    const Extended armSpeed = Abs(static_cast<Extended>(b)) * arm;
    // The polar angle runs back when the length ratio lies strictly between
    // 1 and a/|b|, the cusp ratio.
    const bool runsBack =
        !SameLength(crankSpeed, armSpeed) && ((crank - arm) * (crankSpeed - armSpeed) < 0);
    if (!runsBack) return lobes * (turns - 1);

    // F'(t) is proportional to A + B·cos(nt); the run-back is centred where
    // cos(nt) = kappa (+1 or -1) and F' has the sign opposite to the winding.
    const Extended ea = static_cast<Extended>(a), eb = static_cast<Extended>(b);
    const Extended A = ea * l1 * l1 + eb * l2 * l2;
    const Extended B = (ea + eb) * l1 * l2;
    const Extended kappa = ((A + B > 0) != (winding > 0)) ? 1 : -1;
    // The turning point, nτ = θ with cos θ = -kappa·A/B; sin θ from the
    // factors of B² - A², which keep their precision near the boundaries.
    const Extended across =
        (arm - crank) * (arm + crank) * (crankSpeed - armSpeed) * (crankSpeed + armSpeed);
    // The angles need the arc tangent, which the extended arithmetic does not
    // have; doubles carry far more than the one part in 10^9 that decides a
    // touch, and their inputs are stored doubles anyway.
    const double theta = std::atan2(std::sqrt(static_cast<double>(Abs(across))),
                                    static_cast<double>(-kappa * A * (B < 0 ? -1 : 1)));
    const double da = static_cast<double>(a), db = static_cast<double>(b);
    const double dn = static_cast<double>(n);
    // n·(F(c + τ) - F(c)), the half-height of the run-back times n.
    double scaled = 0;
    if (crankLonger) {
        const double rho = static_cast<double>(kappa * l2 / l1);
        scaled = da * theta + dn * std::atan2(-rho * std::sin(theta), 1 + rho * std::cos(theta));
    } else {
        const double rho = static_cast<double>(kappa * l1 / l2);
        scaled = db * theta + dn * std::atan2(rho * std::sin(theta), 1 + rho * std::cos(theta));
    }
    const double levels = std::fabs(scaled) / std::numbers::pi;
    const double nearest = std::round(levels);
    const bool touches = nearest >= 1 && SameLength(levels, nearest);
    const double below = touches ? nearest - 1 : std::ceil(levels) - 1;
    const Count m = below > 0 ? static_cast<Count>(below) : 0;
    return lobes * (turns + 2 * m) + (touches ? lobes : 0);
}

}  // namespace zirkota
