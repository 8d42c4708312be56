#pragma once

#include <cstdint>
#include <string_view>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

// Result of converting an entry text. errorPosition is 0 when the text is
// well formed; otherwise it is the 1-based position reported to the user, and
// value still holds what the conversion gathered before the error.
struct IntegerEntry {
    std::int32_t value = 0;
    std::int32_t errorPosition = 0;
};

struct RealEntry {
    Extended value = 0;
    std::int32_t errorPosition = 0;
};

// Decimal or hexadecimal ("$", "x", "X", "0x", "0X") 32-bit integer with
// leading blanks and an optional sign; nothing may follow the digits.
IntegerEntry ParseIntegerEntry(std::string_view text);

// Decimal real with optional fraction and exponent, built digit by digit in
// extended precision. A malformed text yields the digits read so far as a
// whole number.
RealEntry ParseRealEntry(std::string_view text);

}  // namespace zirkota
