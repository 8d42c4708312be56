#include "arithmetic/Trigonometry.h"

#include <array>
#include <bit>
#include <cstdint>

#include "arithmetic/SoftExtended.h"

namespace zirkota {

namespace {

// floor(2/pi * 2^320), least significant 64 bits first.
constexpr std::array<std::uint64_t, 5> kTwoOverPi = {0xb7246e3a424dd2e0, 0xfe5163abdebbc561,
                                                     0xdb6295993c439041, 0xfc2757d1f534ddc0,
                                                     0xa2f9836e4e441529};
// pi/2 * 2^126, rounded to nearest.
constexpr U128 kHalfPi = (U128{0x6487ed5110b4611a} << 64) | 0x62633145c06e0e69;
// floor(pi/4 * 2^64): below this significand at exponent -1, |x| < pi/4.
constexpr std::uint64_t kQuarterPiSignificand = 0xc90fdaa22168c234;

// Below 2^-40 the cosine rounds to 1 and the sine to the argument itself.
constexpr int kTinyExponent = kExtendedBias - 40;
// From 2^63 on both functions give 0.
constexpr int kLargeExponent = kExtendedBias + 63;

// A nonnegative number m * 2^scale, normalized: m's top bit (bit 127) set.
struct Wide {
    U128 m;
    int scale;
};

Wide Normalize(U128 m, int scale) {
    if (m == 0) return {0, scale};
    const int shift = CountLeadingZeros(m);
    return {m << shift, scale - shift};
}

// The 256-bit product a * b as two halves.
struct Product {
    U128 high, low;
};

Product Multiply(U128 a, U128 b) {
    const U128 aLow = static_cast<std::uint64_t>(a), aHigh = a >> 64;
    const U128 bLow = static_cast<std::uint64_t>(b), bHigh = b >> 64;
    const U128 low = aLow * bLow;
    const U128 middle1 = aHigh * bLow;
    const U128 middle2 = aLow * bHigh;
    const U128 middle =
        (low >> 64) + static_cast<std::uint64_t>(middle1) + static_cast<std::uint64_t>(middle2);
    return {aHigh * bHigh + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64),
            (middle << 64) | static_cast<std::uint64_t>(low)};
}

U128 MultiplyHigh(U128 a, U128 b) {
    return Multiply(a, b).high;
}

// Fixed point with one integer bit: n stands for n / 2^127.
constexpr int kFractionBits = 127;
constexpr U128 kOne = U128{1} << kFractionBits;

U128 FixedMultiply(U128 a, U128 b) {
    const Product p = Multiply(a, b);
    return p.high << 1 | p.low >> kFractionBits;
}

// 1/n! in fixed point, rounded to nearest, for n up to 34 (34! < 2^128).
constexpr U128 InverseFactorial(int n) {
    U128 factorial = 1;
    for (int k = 2; k <= n; ++k) factorial *= static_cast<U128>(k);
    return (kOne + factorial / 2) / factorial;
}

// Taylor coefficients: sin r = r * sum (-1)^k z^k / (2k+1)!, cos r = sum
// (-1)^k z^k / (2k)!, z = r^2 <= (pi/4)^2; the terms dropped stay below 2^-130.
constexpr int kSineTerms = 17;    // up to z^16 / 33!
constexpr int kCosineTerms = 18;  // up to z^17 / 34!

template <int Terms>
constexpr std::array<U128, Terms> Coefficients(int first) {
    std::array<U128, Terms> c{};
    for (int k = 0; k < Terms; ++k)
        c[static_cast<std::size_t>(k)] = InverseFactorial(first + 2 * k);
    return c;
}
constexpr auto kSineCoefficients = Coefficients<kSineTerms>(1);
constexpr auto kCosineCoefficients = Coefficients<kCosineTerms>(0);

// The alternating series in Horner form; every partial sum stays positive.
template <std::size_t Terms>
U128 Series(const std::array<U128, Terms>& c, U128 z) {
    U128 sum = c[Terms - 1];
    for (std::size_t k = Terms - 1; k-- > 0;) sum = c[k] - FixedMultiply(z, sum);
    return sum;
}

// |x| = q * pi/2 + r, |r| <= pi/4: the quadrant q mod 4 and r, with r's sign.
struct Reduced {
    unsigned quadrant;
    bool negative;
    Wide r;  // |r|
};

// 64 bits of the little-endian number `limbs` from bit `low` up; bits
// beyond either end are zero.
template <std::size_t N>
std::uint64_t BitsAt(const std::array<std::uint64_t, N>& limbs, int low) {
    if (low < 0) return low <= -64 ? 0 : BitsAt(limbs, 0) << -low;
    const auto index = static_cast<std::size_t>(low / 64);
    const int offset = low % 64;
    const std::uint64_t first = index < N ? limbs[index] : 0;
    const std::uint64_t second = index + 1 < N ? limbs[index + 1] : 0;
    return offset == 0 ? first : (first >> offset) | (second << (64 - offset));
}

// Multiplies the 64-bit significand by 2/pi to 320 bits and reads the
// quadrant and 256 bits of the fraction right below the binary point. The
// truncation of 2/pi disturbs only the lowest 64 bits of the product, and an
// argument below 2^63 comes no nearer than about 2^-70 quarter turns to a
// multiple of pi/2, so over 128 significant bits of r remain.
Reduced ReduceLarge(std::uint64_t significand, int scale) {
    std::array<std::uint64_t, 7> product{};
    U128 carry = 0;
    for (std::size_t i = 0; i < kTwoOverPi.size(); ++i) {
        const U128 partial = U128{significand} * kTwoOverPi[i] + carry;
        product[i] = static_cast<std::uint64_t>(partial);
        carry = partial >> 64;
    }
    product[kTwoOverPi.size()] = static_cast<std::uint64_t>(carry);

    const int unitBit = 320 - scale;  // the product's bit of weight 1
    unsigned quadrant = static_cast<unsigned>(BitsAt(product, unitBit) & 3);
    std::array<std::uint64_t, 4> fraction{};  // the fraction times 2^256
    for (std::size_t i = 0; i < fraction.size(); ++i)
        fraction[i] = BitsAt(product, unitBit - 256 + 64 * static_cast<int>(i));
    bool negative = false;
    if ((fraction[3] >> 63) != 0) {  // past half way: measure from the next multiple
        ++quadrant;
        negative = true;
        std::uint64_t borrow = 1;
        for (std::uint64_t& limb : fraction) {
            limb = ~limb + borrow;
            borrow = borrow != 0 && limb == 0 ? 1 : 0;
        }
    }
    int leading = 255;  // the fraction's leading one
    while (leading >= 0 &&
           (fraction[static_cast<std::size_t>(leading / 64)] >> (leading % 64) & 1) == 0)
        --leading;
    if (leading < 0) return {quadrant & 3, false, {0, 0}};
    const U128 f = (U128{BitsAt(fraction, leading - 63)} << 64) | BitsAt(fraction, leading - 127);
    // r = f * pi/2, with pi/2 = kHalfPi * 2^-126.
    return {quadrant & 3, negative,
            Normalize(MultiplyHigh(f, kHalfPi), leading - 127 - 256 + 128 - 126)};
}

Reduced Reduce(ExtendedBits x) {
    const int exponent = x.signExponent & kExtendedMaxExponent;
    const int scale = exponent - kExtendedBias - 63;
    if (exponent < kExtendedBias - 1 ||
        (exponent == kExtendedBias - 1 && x.significand <= kQuarterPiSignificand))
        return {0, false, {U128{x.significand} << 64, scale - 64}};
    return ReduceLarge(x.significand, scale);
}

// r^2 in fixed point.
U128 Square(const Wide& r) {
    const int shift = -(2 * r.scale + 128 + kFractionBits);  // >= 1 since |r| < 1
    const U128 square = MultiplyHigh(r.m, r.m);
    return shift >= 128 ? 0 : square >> shift;
}

Wide SineOf(const Wide& r) {
    const U128 s = Series(kSineCoefficients, Square(r));
    return {MultiplyHigh(r.m, s), r.scale + 128 - kFractionBits};
}

Wide CosineOf(const Wide& r) {
    return {Series(kCosineCoefficients, Square(r)), -kFractionBits};
}

enum class Function { Cosine, Sine };

ExtendedBits Evaluate(Function function, ExtendedBits x) {
    const int exponent = x.signExponent & kExtendedMaxExponent;
    const bool negative = (x.signExponent & kExtendedSign) != 0;
    const bool isNan = exponent == kExtendedMaxExponent && (x.significand << 1) != 0;
    if (isNan) return {x.signExponent, x.significand | kQuietBit};
    if (exponent >= kLargeExponent) return {0, 0};  // infinities too
    const ExtendedBits one{kExtendedBias, kIntegerBit};
    if (exponent < kTinyExponent) return function == Function::Cosine ? one : x;

    const Reduced reduced = Reduce(x);
    // On |x| = q pi/2 + r: sin|x| is sin r, cos r, -sin r, -cos r for q = 0
    // to 3, and cos|x| = sin(|x| + pi/2) is the same one quadrant on.
    const unsigned quadrant =
        function == Function::Sine ? reduced.quadrant : (reduced.quadrant + 1) & 3;
    const bool useSine = quadrant % 2 == 0;
    bool resultNegative = quadrant >= 2;
    if (useSine && reduced.negative) resultNegative = !resultNegative;  // sin is odd in r
    if (function == Function::Sine && negative) resultNegative = !resultNegative;  // and in x
    const Wide value = useSine ? SineOf(reduced.r) : CosineOf(reduced.r);
    return RoundToExtended(resultNegative, value.scale, value.m, false);
}

}  // namespace

ExtendedBits CosineBits(ExtendedBits x) {
    return Evaluate(Function::Cosine, x);
}

ExtendedBits SineBits(ExtendedBits x) {
    return Evaluate(Function::Sine, x);
}

}  // namespace zirkota
