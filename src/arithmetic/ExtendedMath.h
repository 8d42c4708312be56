#pragma once

#include <stdexcept>
#include <string>

#include "arithmetic/DecimalText.h"
#include "arithmetic/PowersOfTen.h"
#include "arithmetic/SoftExtended.h"

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64 && \
    !defined(ZIRKOTA_SOFT_EXTENDED)
#define ZIRKOTA_X87_EXTENDED 1
#include "arithmetic/X87Extended.h"
#endif

namespace zirkota {

// All real arithmetic runs in the extended format (64-bit significand, every
// intermediate rounded to it); a value is rounded to double only when it is
// stored. On x86 the x87 computes it; elsewhere, or when
// ZIRKOTA_SOFT_EXTENDED is defined, the software type does, bit for bit the
// same. Code outside the arithmetic uses Extended and the functions below
// (Abs, IsNan, RoundToEven, Cos, ...), never the type's own library.
#ifdef ZIRKOTA_X87_EXTENDED
using Extended = long double;
// The extended value nearest to 2*pi.
inline constexpr Extended kTwoPi = 6.283185307179586476925286766559005768394L;
#else
using Extended = SoftExtended;
inline constexpr Extended kTwoPi = SoftExtended::FromBits({0x4001, 0xC90FDAA22168C235});
#endif

inline Extended Infinity() {
    return ExtendedFromBits<Extended>({kExtendedMaxExponent, kIntegerBit});
}

// The extended value nearest to 10^k (k >= 0); infinity beyond kMaxPowerOfTen.
inline Extended PowerOfTen(int k) {
    return ExtendedFromBits<Extended>(PowerOfTenBits(k));
}

// The value in fixed-point ("%.*Lf") or scientific ("%.*Le") notation,
// rounded to nearest even from its exact binary value.
inline std::string FixedText(Extended value, int decimals) {
    return FixedDecimalText(BitsOf(value), decimals);
}
inline std::string ScientificText(Extended value, int decimals) {
    return ScientificDecimalText(BitsOf(value), decimals);
}
// The shortest text that reads back as the same double.
inline std::string ShortestText(double value) {
    return ShortestDecimalText(value);
}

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
