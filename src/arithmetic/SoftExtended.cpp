#include "arithmetic/SoftExtended.h"

#include <bit>
#include <limits>
#include <utility>

namespace zirkota {

namespace {

// The lowest exponent field of a normal number; subnormals share its scale.
constexpr int kMinNormalExponent = 1;

// A finite nonzero value as significand * 2^scale; the significand of a
// subnormal lacks its top bit.
struct Finite {
    bool negative;
    int scale;
    std::uint64_t significand;
};

int ExponentOf(SoftExtended x) {
    return x.Bits().signExponent & kExtendedMaxExponent;
}

bool Negative(SoftExtended x) {
    return (x.Bits().signExponent & kExtendedSign) != 0;
}

bool IsZero(SoftExtended x) {
    return ExponentOf(x) == 0 && x.Bits().significand == 0;
}

Finite Unpack(SoftExtended x) {
    const int exponent = ExponentOf(x);
    const int field = exponent == 0 ? kMinNormalExponent : exponent;
    return {Negative(x), field - kExtendedBias - 63, x.Bits().significand};
}

// The same value with the significand's top bit set.
Finite Normalized(Finite f) {
    const int shift = std::countl_zero(f.significand);
    f.significand <<= shift;
    f.scale -= shift;
    return f;
}

SoftExtended Make(bool negative, int exponent, std::uint64_t significand) {
    const auto sign = static_cast<std::uint16_t>(negative ? kExtendedSign : 0);
    return SoftExtended::FromBits({static_cast<std::uint16_t>(sign | exponent), significand});
}

SoftExtended Zero(bool negative) {
    return Make(negative, 0, 0);
}

SoftExtended Infinity(bool negative) {
    return Make(negative, kExtendedMaxExponent, kIntegerBit);
}

// The x87's answer to an invalid operation: the negative quiet NaN with the
// smallest payload ("real indefinite").
SoftExtended DefaultNaN() {
    return Make(true, kExtendedMaxExponent, kIntegerBit | kQuietBit);
}

SoftExtended Quiet(SoftExtended x) {
    ExtendedBits bits = x.Bits();
    bits.significand |= kQuietBit;
    return SoftExtended::FromBits(bits);
}

bool IsSignalling(SoftExtended x) {
    return (x.Bits().significand & kQuietBit) == 0;
}

// The NaN an operation with a NaN operand gives, by the x87's rules: a quiet
// NaN wins over a signalling one; between two of a kind the larger
// significand wins, and the positive one on a tie.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    if (!IsNan(a)) return Quiet(b);
    if (!IsNan(b)) return Quiet(a);
    if (IsSignalling(a) != IsSignalling(b)) return IsSignalling(a) ? Quiet(b) : Quiet(a);
    const std::uint64_t sa = a.Bits().significand | kQuietBit;
    const std::uint64_t sb = b.Bits().significand | kQuietBit;
    if (sa == sb) return Quiet(Negative(a) ? b : a);
    return Quiet(sa > sb ? a : b);
}

// Shifts right by `count`, folding the bits shifted out into `sticky`.
U128 ShiftRightSticky(U128 m, int count, bool& sticky) {
    if (count <= 0) return m;
    if (count >= 128) {
        sticky = sticky || m != 0;
        return 0;
    }
    sticky = sticky || (m & ((U128{1} << count) - 1)) != 0;
    return m >> count;
}

}  // namespace

ExtendedBits RoundToExtended(bool negative, int scale, U128 m, bool sticky) {
    if (m == 0) return Zero(negative).Bits();
    const int shift = CountLeadingZeros(m);
    m <<= shift;
    scale -= shift;
    // Now the top bit is bit 127: the result's significand is m's upper half.
    int exponent = scale + 64 + kExtendedBias + 63;
    if (exponent < kMinNormalExponent) {
        m = ShiftRightSticky(m, kMinNormalExponent - exponent, sticky);
        exponent = kMinNormalExponent;
    }
    auto significand = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    const bool half = (rest >> 63) != 0;
    const bool beyondHalf = (rest << 1) != 0 || sticky;
    if (half && (beyondHalf || (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kIntegerBit;
            ++exponent;
        }
    }
    if (exponent >= kExtendedMaxExponent) return Infinity(negative).Bits();
    return Make(negative, (significand & kIntegerBit) != 0 ? exponent : 0, significand).Bits();
}

namespace {

SoftExtended RoundAndPack(bool negative, int scale, U128 m, bool sticky) {
    return SoftExtended::FromBits(RoundToExtended(negative, scale, m, sticky));
}
SoftExtended AddFinite(Finite a, Finite b) {
    if (a.scale < b.scale) std::swap(a, b);
    // 62 spare bits above the larger operand leave room for the carry; the
    // bits of the smaller one shifted out are kept as a sticky last bit.
    const U128 larger = U128{a.significand} << 62;
    bool sticky = false;
    U128 smaller = ShiftRightSticky(U128{b.significand} << 62, a.scale - b.scale, sticky);
    if (sticky) smaller |= 1;
    const int scale = a.scale - 62;
    if (a.negative == b.negative) return RoundAndPack(a.negative, scale, larger + smaller, false);
    if (larger == smaller) return Zero(false);
    if (larger > smaller) return RoundAndPack(a.negative, scale, larger - smaller, false);
    return RoundAndPack(b.negative, scale, smaller - larger, false);
}

// The integral value m * 2^scale rounds to (scale < 0), by the rule `up`:
// up(magnitude below, half bit, bits below the half) says whether to step up.
template <typename Up>
SoftExtended RoundToIntegral(SoftExtended x, Up up) {
    if (IsNan(x)) return Quiet(x);
    if (IsInf(x) || IsZero(x)) return x;
    const Finite f = Unpack(x);
    if (f.scale >= 0) return x;
    const int drop = -f.scale;
    std::uint64_t whole = 0;
    bool half = false;
    bool below = false;
    if (drop < 64) {
        whole = f.significand >> drop;
        half = ((f.significand >> (drop - 1)) & 1) != 0;
        below = (f.significand & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
    } else if (drop == 64) {
        half = (f.significand >> 63) != 0;
        below = (f.significand & (kIntegerBit - 1)) != 0;
    } else {
        below = true;
    }
    if (up(f.negative, whole, half, below)) ++whole;
    const SoftExtended magnitude{whole};
    return f.negative ? -magnitude : magnitude;
}

// Integer square root of n (n < 2^128), bit by bit.
std::uint64_t IntegerSqrt(U128 n, U128& remainder) {
    U128 root = 0;
    U128 bit = U128{1} << 126;
    while (bit > n) bit >>= 2;
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    remainder = n;
    return static_cast<std::uint64_t>(root);
}

}  // namespace

bool IsNan(SoftExtended x) {
    return ExponentOf(x) == kExtendedMaxExponent && (x.Bits().significand << 1) != 0;
}

bool IsInf(SoftExtended x) {
    return ExponentOf(x) == kExtendedMaxExponent && (x.Bits().significand << 1) == 0;
}

bool IsFinite(SoftExtended x) {
    return ExponentOf(x) != kExtendedMaxExponent;
}

SoftExtended Abs(SoftExtended x) {
    return Negative(x) ? -x : x;
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    if (IsNan(a) || IsNan(b)) return PropagateNaN(a, b);
    if (IsInf(a)) return IsInf(b) && Negative(a) != Negative(b) ? DefaultNaN() : a;
    if (IsInf(b)) return b;
    if (IsZero(a)) return IsZero(b) ? Zero(Negative(a) && Negative(b)) : b;
    if (IsZero(b)) return a;
    return AddFinite(Unpack(a), Unpack(b));
}

SoftExtended operator-(SoftExtended a, SoftExtended b) {
    if (IsNan(a) || IsNan(b)) return PropagateNaN(a, b);
    return a + -b;
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    if (IsNan(a) || IsNan(b)) return PropagateNaN(a, b);
    const bool negative = Negative(a) != Negative(b);
    if (IsInf(a) || IsInf(b)) return IsZero(a) || IsZero(b) ? DefaultNaN() : Infinity(negative);
    if (IsZero(a) || IsZero(b)) return Zero(negative);
    const Finite fa = Unpack(a);
    const Finite fb = Unpack(b);
    return RoundAndPack(negative, fa.scale + fb.scale, U128{fa.significand} * fb.significand,
                        false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    if (IsNan(a) || IsNan(b)) return PropagateNaN(a, b);
    const bool negative = Negative(a) != Negative(b);
    if (IsInf(a)) return IsInf(b) ? DefaultNaN() : Infinity(negative);
    if (IsInf(b)) return Zero(negative);
    if (IsZero(b)) return IsZero(a) ? DefaultNaN() : Infinity(negative);
    if (IsZero(a)) return Zero(negative);
    const Finite fa = Normalized(Unpack(a));
    const Finite fb = Normalized(Unpack(b));
    // Long division in two steps gives 128 quotient bits and a remainder:
    // a / b = (q1 * 2^64 + q2 + r2 / b) * 2^-128.
    const U128 dividend = U128{fa.significand} << 64;
    const U128 q1 = dividend / fb.significand;
    const U128 r1 = dividend % fb.significand;
    const U128 q2 = (r1 << 64) / fb.significand;
    const U128 r2 = (r1 << 64) % fb.significand;
    const U128 quotient = (q1 << 63) | (q2 >> 1);
    const bool sticky = (q2 & 1) != 0 || r2 != 0;
    return RoundAndPack(negative, fa.scale - fb.scale - 127, quotient, sticky);
}

bool operator==(SoftExtended a, SoftExtended b) {
    if (IsNan(a) || IsNan(b)) return false;
    if (IsZero(a) && IsZero(b)) return true;
    return a.Bits() == b.Bits();
}

bool operator<(SoftExtended a, SoftExtended b) {
    if (IsNan(a) || IsNan(b)) return false;
    if (IsZero(a) && IsZero(b)) return false;
    const bool na = Negative(a) && !IsZero(a);
    const bool nb = Negative(b) && !IsZero(b);
    if (na != nb) return na;
    // Same sign: the encoding orders the magnitudes.
    const auto key = [](SoftExtended x) { return std::pair{ExponentOf(x), x.Bits().significand}; };
    return na ? key(b) < key(a) : key(a) < key(b);
}

SoftExtended::operator double() const {
    const bool negative = Negative(*this);
    const std::uint64_t sign = negative ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
    constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
    constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
    if (IsNan(*this))
        return DoubleFromBits(sign | kDoubleInfinity | kDoubleQuietBit |
                              ((bits_.significand >> 11) & kFractionMask));
    if (IsInf(*this)) return DoubleFromBits(sign | kDoubleInfinity);
    if (IsZero(*this)) return DoubleFromBits(sign);
    const Finite f = Normalized(Unpack(*this));
    const int exponent = f.scale + 63;  // the value is 1.xxx * 2^exponent
    if (exponent > 1023) return DoubleFromBits(sign | kDoubleInfinity);
    // Keep 53 bits, fewer where the double is subnormal.
    const int drop = exponent >= -1022 ? 11 : 11 + (-1022 - exponent);
    bool sticky = false;
    const U128 shifted = ShiftRightSticky(U128{f.significand} << 64, drop, sticky);
    auto kept = static_cast<std::uint64_t>(shifted >> 64);
    const auto rest = static_cast<std::uint64_t>(shifted);
    const bool half = (rest >> 63) != 0;
    if (half && ((rest << 1) != 0 || sticky || (kept & 1) != 0)) ++kept;
    // The integer bit of kept lands in the exponent field: adding it carries
    // a rounding overflow and the step from subnormal to normal for free.
    const std::uint64_t biased =
        exponent >= -1022 ? static_cast<std::uint64_t>(exponent + 1022) << 52 : 0;
    const std::uint64_t bits = biased + kept;
    if (bits >= kDoubleInfinity) return DoubleFromBits(sign | kDoubleInfinity);
    return DoubleFromBits(sign | bits);
}

SoftExtended RoundToEven(SoftExtended x) {
    return RoundToIntegral(x, [](bool, std::uint64_t whole, bool half, bool below) {
        return half && (below || (whole & 1) != 0);
    });
}

SoftExtended Ceil(SoftExtended x) {
    return RoundToIntegral(x, [](bool negative, std::uint64_t, bool half, bool below) {
        return !negative && (half || below);
    });
}

std::int64_t TruncateToInt64(SoftExtended x) {
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    if (!IsFinite(x)) return kIndefinite;
    if (IsZero(x)) return 0;
    const Finite f = Unpack(x);
    if (f.scale >= 0) return kIndefinite;  // at least 2^63 (or exactly -2^63)
    if (f.scale <= -64) return 0;
    const std::uint64_t magnitude = f.significand >> -f.scale;
    return f.negative ? -static_cast<std::int64_t>(magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

SoftExtended Sqrt(SoftExtended x) {
    if (IsNan(x)) return Quiet(x);
    if (IsZero(x)) return x;
    if (Negative(x)) return DefaultNaN();
    if (IsInf(x)) return x;
    const Finite f = Normalized(Unpack(x));
    // Radicand n * 2^t with t even and n in [2^126, 2^128): a 64-bit root.
    const int shift = (f.scale - 63) % 2 == 0 ? 63 : 64;
    const U128 n = U128{f.significand} << shift;
    U128 remainder = 0;
    const std::uint64_t root = IntegerSqrt(n, remainder);
    // The root is never exactly half way: above it when remainder > root.
    const U128 doubled = (U128{root} << 1) | (remainder > root ? 1 : 0);
    return RoundAndPack(false, (f.scale - shift) / 2 - 1, doubled, remainder != 0);
}

}  // namespace zirkota
