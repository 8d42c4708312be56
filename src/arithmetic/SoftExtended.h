#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>

#include "arithmetic/ExtendedBits.h"
#include "arithmetic/Trigonometry.h"

namespace zirkota {

// The x87 extended format in software, for platforms without it: a 64-bit
// significand and a 15-bit exponent, every operation rounded to nearest even
// at 64 bits, with the x87's subnormals, infinities and NaNs. It gives the
// same bits as the x87 running at 64-bit precision, operation by operation.
class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    constexpr SoftExtended(double value) : bits_(FromDouble(value)) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr SoftExtended(Integer value)
        : bits_(FromInteger(value)) {}
    // A long double differs from platform to platform; it never enters.
    SoftExtended(long double) = delete;

    static constexpr SoftExtended FromBits(ExtendedBits bits) {
        SoftExtended value;
        value.bits_ = bits;
        return value;
    }
    constexpr ExtendedBits Bits() const { return bits_; }

    // Rounds to nearest even; too large a value becomes an infinity.
    explicit operator double() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a) {
        a.bits_.signExponent ^= kExtendedSign;
        return a;
    }
    friend SoftExtended operator+(SoftExtended a) { return a; }
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered, +0 equals -0.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

  private:
    static constexpr ExtendedBits FromDouble(double value);
    template <typename Integer>
    static constexpr ExtendedBits FromInteger(Integer value);
    static constexpr ExtendedBits FromMagnitude(bool negative, std::uint64_t magnitude);

    ExtendedBits bits_{};
};

constexpr ExtendedBits SoftExtended::FromMagnitude(bool negative, std::uint64_t magnitude) {
    const auto sign = static_cast<std::uint16_t>(negative ? kExtendedSign : 0);
    if (magnitude == 0) return {sign, 0};
    const int shift = std::countl_zero(magnitude);
    return {static_cast<std::uint16_t>(sign | (kExtendedBias + 63 - shift)), magnitude << shift};
}

template <typename Integer>
constexpr ExtendedBits SoftExtended::FromInteger(Integer value) {
    if constexpr (std::signed_integral<Integer>) {
        const auto wide = static_cast<std::int64_t>(value);
        const auto magnitude = static_cast<std::uint64_t>(wide);
        return FromMagnitude(wide < 0, wide < 0 ? 0 - magnitude : magnitude);
    } else {
        return FromMagnitude(false, static_cast<std::uint64_t>(value));
    }
}

constexpr ExtendedBits SoftExtended::FromDouble(double value) {
    const auto bits = DoubleBits(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? kExtendedSign : 0);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        // A NaN keeps its payload and comes in quiet, as the x87 loads it.
        const std::uint64_t payload = fraction == 0 ? 0 : kQuietBit | (fraction << 11);
        return {static_cast<std::uint16_t>(sign | kExtendedMaxExponent), kIntegerBit | payload};
    }
    if (exponent == 0) {
        if (fraction == 0) return {sign, 0};
        const int shift = std::countl_zero(fraction);  // subnormal double: normal here
        return {static_cast<std::uint16_t>(sign | (kExtendedBias - 1022 - (shift - 11))),
                fraction << shift};
    }
    return {static_cast<std::uint16_t>(sign | (exponent - 1023 + kExtendedBias)),
            kIntegerBit | (fraction << 11)};
}

// Rounds sign * (m + a fraction below its last bit, nonzero when sticky)
// * 2^scale to the nearest extended value, ties to even: the one rounding of
// every operation, subnormal results and overflow to infinity included.
ExtendedBits RoundToExtended(bool negative, int scale, U128 m, bool sticky);

// The operations the model needs beyond the arithmetic operators.
SoftExtended Abs(SoftExtended x);
bool IsNan(SoftExtended x);
bool IsInf(SoftExtended x);
bool IsFinite(SoftExtended x);
// The nearest integral value, a half going to the even neighbour.
SoftExtended RoundToEven(SoftExtended x);
// The smallest integral value not below x.
SoftExtended Ceil(SoftExtended x);
// Drops the fraction; NaN and values beyond the int64 range give INT64_MIN,
// the x87's integer indefinite.
std::int64_t TruncateToInt64(SoftExtended x);
SoftExtended Sqrt(SoftExtended x);
inline ExtendedBits BitsOf(SoftExtended x) {
    return x.Bits();
}
template <>
inline SoftExtended ExtendedFromBits<SoftExtended>(ExtendedBits bits) {
    return SoftExtended::FromBits(bits);
}
inline SoftExtended Cos(SoftExtended x) {
    return SoftExtended::FromBits(CosineBits(x.Bits()));
}
inline SoftExtended Sin(SoftExtended x) {
    return SoftExtended::FromBits(SineBits(x.Bits()));
}

}  // namespace zirkota
