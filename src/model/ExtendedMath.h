#pragma once

#include <stdexcept>
#include <string>

namespace zirkota {

// All real arithmetic runs in x86-64 long double (x87 extended, 64-bit
// significand); a value is rounded to double only when it is stored.
using Extended = long double;
static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "zirkota needs the x87 extended type for long double");

// The extended value nearest to 2*pi.
inline constexpr Extended kTwoPi = 6.283185307179586476925286766559005768394L;

// A floating-point error ends the operation in which it happens: what was
// stored before stays, nothing after it runs. This is the only exception the
// model throws; the window shows its text (plus a full stop) in an error box.
class FloatingPointError : public std::runtime_error {
  public:
    enum class Kind { DivisionByZero, Overflow, InvalidOperation };
    explicit FloatingPointError(Kind kind);
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

// Rounds an extended intermediate to the double it is stored as. A result too
// large for a double, an infinite one or a NaN is an error, never a silent
// infinity.
double StoreDouble(Extended value);

// Extended division that reports a zero divisor instead of giving infinity.
Extended Divide(Extended numerator, Extended denominator);

}  // namespace zirkota
