#pragma once

// The operations of the extended type on the x87 itself, where long double
// is the extended format. The software type gives the same bits for each.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "arithmetic/ExtendedBits.h"
#include "arithmetic/Trigonometry.h"

#if !((defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64)
#error "the x87 extended type is not available on this platform"
#endif

namespace zirkota {

inline ExtendedBits BitsOf(long double x) {
    unsigned char raw[sizeof x];
    std::memcpy(raw, &x, sizeof x);
    ExtendedBits bits;
    std::memcpy(&bits.significand, raw, sizeof bits.significand);
    std::memcpy(&bits.signExponent, raw + sizeof bits.significand, sizeof bits.signExponent);
    return bits;
}

template <>
inline long double ExtendedFromBits<long double>(ExtendedBits bits) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &bits.significand, sizeof bits.significand);
    std::memcpy(raw + sizeof bits.significand, &bits.signExponent, sizeof bits.signExponent);
    long double x;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

inline long double Abs(long double x) {
    return std::fabs(x);
}
inline bool IsNan(long double x) {
    return std::isnan(x);
}
inline bool IsInf(long double x) {
    return std::isinf(x);
}
inline bool IsFinite(long double x) {
    return std::isfinite(x);
}
// The default rounding mode is to nearest, ties to even. rint gives the same
// value as nearbyint; nearbyint also saves and restores the x87's whole
// environment to keep the inexact flag, which nothing here reads, and that
// cost more than the rest of a frame's pixel coordinates.
inline long double RoundToEven(long double x) {
    return std::rint(x);
}
inline long double Ceil(long double x) {
    return std::ceil(x);
}
inline std::int64_t TruncateToInt64(long double x) {
    if (!(x > -0x1p63L && x < 0x1p63L)) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}
inline long double Sqrt(long double x) {
    return std::sqrt(x);
}
inline long double Cos(long double x) {
    return ExtendedFromBits<long double>(CosineBits(BitsOf(x)));
}
inline long double Sin(long double x) {
    return ExtendedFromBits<long double>(SineBits(BitsOf(x)));
}

}  // namespace zirkota
