#include "form/RatioSteps.h"

#include <cstdlib>
#include <limits>
#include <numeric>

namespace zirkota::form {

namespace {

// Numerators stay below 2^31 * 2^15 and products below 2^62: exact in 64 bits.
constexpr std::int32_t kMostDenominator = 1 << 15;

// a/b < c/d for positive b and d, exactly.
bool Less(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    return a * d < c * b;
}

// floor(a / b) for b > 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

// The largest p with p/q < v/w (below), or the smallest with p/q > v/w.
std::int64_t NextNumerator(std::int64_t v, std::int64_t w, std::int64_t q, bool below) {
    const std::int64_t scaled = v * q;  // p/q against v/w: p*w against v*q
    return below ? FloorDivide(scaled - 1, w) : FloorDivide(scaled, w) + 1;
}

}  // namespace

RatioNeighbours FareyNeighbours(Fraction at, std::int32_t maxDenominator) {
    RatioNeighbours steps{at, at};
    bool haveBelow = false, haveAbove = false;
    std::int64_t belowP = 0, belowQ = 1, aboveP = 0, aboveQ = 1;
    const std::int32_t most = maxDenominator < kMostDenominator ? maxDenominator : kMostDenominator;
    for (std::int64_t q = 1; q <= most; ++q) {
        std::int64_t p = NextNumerator(at.v, at.w, q, /*below=*/true);
        if (p == 0) p = -1;  // zero is no ratio: the next one below it
        // Ties keep the smaller denominator, the fraction in lowest terms.
        if (!haveBelow || Less(belowP, belowQ, p, q)) {
            belowP = p;
            belowQ = q;
            haveBelow = true;
        }
        p = NextNumerator(at.v, at.w, q, /*below=*/false);
        if (p == 0) p = 1;
        if (!haveAbove || Less(p, q, aboveP, aboveQ)) {
            aboveP = p;
            aboveQ = q;
            haveAbove = true;
        }
    }
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (haveBelow && belowP >= kMin && belowP <= kMax)
        steps.below = {static_cast<std::int32_t>(belowP), static_cast<std::int32_t>(belowQ)};
    if (haveAbove && aboveP >= kMin && aboveP <= kMax)
        steps.above = {static_cast<std::int32_t>(aboveP), static_cast<std::int32_t>(aboveQ)};
    return steps;
}

std::int32_t ClosingTurns(Fraction ratio) {
    const std::int64_t divisor = std::gcd(std::abs(std::int64_t{ratio.v}), std::int64_t{ratio.w});
    return static_cast<std::int32_t>(divisor == 0 ? ratio.w : ratio.w / divisor);
}

}  // namespace zirkota::form
