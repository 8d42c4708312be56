#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/BigNatural.h"

namespace zirkota {

// A length entry as the user typed it, as the exact rational
// ±digits·10^exponent rather than the double GO stores: "0.1" is a tenth,
// so that three times it is exactly "0.3".
struct ExactDecimal {
    bool negative = false;
    BigNatural digits;
    std::int64_t exponent = 0;

    bool IsZero() const { return digits.IsZero(); }
};

// The text as ParseRealEntry reads it (blanks, a sign, digits with an
// optional fraction and exponent); nothing when it is not well formed.
std::optional<ExactDecimal> ParseExactDecimal(std::string_view text);

// -1, 0 or 1 as |x|·p is below, equal to or above |y|·q.
int CompareScaled(const ExactDecimal& x, std::uint32_t p, const ExactDecimal& y, std::uint32_t q);

}  // namespace zirkota
