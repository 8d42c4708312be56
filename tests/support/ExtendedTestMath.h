#pragma once
// What only the tests ask of the extended types (ExtendedMath.h): the sign
// bit, negative zeros and NaNs included, and exact scaling by a power of two,
// for the software type and, where there is one, the x87's long double.

#include <algorithm>

#include "arithmetic/ExtendedBits.h"
#include "arithmetic/SoftExtended.h"

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#include <cmath>

#include "arithmetic/X87Extended.h"
#endif

namespace zirkota {

inline bool SignBit(SoftExtended x) {
    return (x.Bits().signExponent & kExtendedSign) != 0;
}

// x times 2^n, rounded only where the result is subnormal; a NaN comes back
// quiet, as from the x87.
inline SoftExtended ScaleByPowerOfTwo(SoftExtended x, int n) {
    const ExtendedBits bits = x.Bits();
    if (IsNan(x)) return SoftExtended::FromBits({bits.signExponent, bits.significand | kQuietBit});
    if (IsInf(x) || bits.significand == 0) return x;
    constexpr int kFarBeyondRange = 40000;
    n = std::clamp(n, -kFarBeyondRange, kFarBeyondRange);
    // Subnormals share the scale of the lowest normal exponent.
    const int exponent = std::max(bits.signExponent & kExtendedMaxExponent, 1);
    return SoftExtended::FromBits(
        RoundToExtended(SignBit(x), exponent - kExtendedBias - 63 + n, bits.significand, false));
}

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
inline bool SignBit(long double x) {
    return std::signbit(x);
}
inline long double ScaleByPowerOfTwo(long double x, int n) {
    return std::ldexp(x, n);
}
#endif

}  // namespace zirkota
