#pragma once

#include <cstdint>

namespace zirkota::form {

// A velocity ratio v/w as the entries hold it: w > 0 and v != 0 for a ratio
// GO accepts.
struct Fraction {
    std::int32_t v = 0;
    std::int32_t w = 1;
    bool operator==(const Fraction&) const = default;
};

// The ratio control's steps: the fractions next to v/w, below and above, in
// the sequence of every fraction with a denominator from 1 to
// `maxDenominator`, negative and positive, in lowest terms. Zero is left
// out (GO refuses v = 0), so that the step below 1/N is -1/N. A v/w that is
// not in the sequence (a larger w, or not in lowest terms) steps to the
// nearest fractions of the sequence on either side. `at.w` must be > 0 and
// `maxDenominator` >= 1 (at most 32768 is used); a step that would leave the 32-bit range stays at
// `at`.
// The denominators the ratio control steps through unless told otherwise.
inline constexpr std::int32_t kRatioDenominators = 12;

struct RatioNeighbours {
    Fraction below;
    Fraction above;
};
RatioNeighbours FareyNeighbours(Fraction at, std::int32_t maxDenominator);

// The crank turns after which the path closes: w of the ratio in lowest
// terms.
std::int32_t ClosingTurns(Fraction ratio);

}  // namespace zirkota::form
