/*
 * Raises FloatingPointError at the two points where a bad result would otherwise travel on:
 * rounding to a double, and division.
 */
#include "arithmetic/ExtendedMath.h"

#include <cmath>

namespace zirkota {

namespace {
const char* MessageOf(FloatingPointError::Kind kind) {
    switch (kind) {
        case FloatingPointError::Kind::DivisionByZero:
            return "Floating point division by zero";
        case FloatingPointError::Kind::Overflow:
            return "Floating point overflow";
        case FloatingPointError::Kind::InvalidOperation:
            break;
    }
    return "Invalid floating point operation";
}
}  // namespace

FloatingPointError::FloatingPointError(Kind kind)
    : std::runtime_error(MessageOf(kind)), kind_(kind) {}

double StoreDouble(Extended value) {
    // Tested first because a NaN would pass the isinf check below and be stored.
    if (IsNan(value)) throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    const double stored = static_cast<double>(value);
    // Also catches a finite extended value too large for a double, such as 1e400, which the cast
    // turns into infinity.
    if (std::isinf(stored)) throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return stored;
}

Extended Divide(Extended numerator, Extended denominator) {
    if (denominator == 0) {
        if (numerator == 0 || IsNan(numerator))
            throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
        throw FloatingPointError(FloatingPointError::Kind::DivisionByZero);
    }
    // A NaN quotient is returned as it is; StoreDouble rejects it.
    const Extended quotient = numerator / denominator;
    if (IsInf(quotient)) throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return quotient;
}

}  // namespace zirkota
