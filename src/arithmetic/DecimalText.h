#pragma once

#include <string>

#include "arithmetic/ExtendedBits.h"

namespace zirkota {

// Decimal text of an extended value from its exact binary value, the last
// digit rounded to nearest with ties to even, as printf writes it on the x87
// in the C locale, on every platform. Infinities and NaNs give "inf",
// "-inf", "nan" and "-nan".

// Fixed-point notation with `decimals` decimals: printf's "%.*Lf".
std::string FixedDecimalText(ExtendedBits value, int decimals);

// Scientific notation with one digit before the point and `decimals` after
// it, the exponent signed and at least two digits long: printf's "%.*Le".
std::string ScientificDecimalText(ExtendedBits value, int decimals);

// The shortest text that reads back as the same double, in fixed or
// scientific notation, whichever is shorter (fixed on a tie): what
// std::to_chars(first, last, value) writes.
std::string ShortestDecimalText(double value);

}  // namespace zirkota
