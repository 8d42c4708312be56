#pragma once

#include <bit>
#include <cstdint>

namespace zirkota {

// The extended format's bits as the x87 stores them: a sign bit and a 15-bit
// biased exponent, then a 64-bit significand whose top bit is the explicit
// integer bit. Exponent 0 holds zero and the subnormals, 0x7FFF infinity
// (significand 2^63) and NaN.
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// The value of the selected type with these bits.
template <typename T>
T ExtendedFromBits(ExtendedBits bits);

// The bits of a double and back; std::bit_cast is missing from some of the
// standard libraries the program is built with.
constexpr std::uint64_t DoubleBits(double x) {
    return __builtin_bit_cast(std::uint64_t, x);
}
constexpr double DoubleFromBits(std::uint64_t bits) {
    return __builtin_bit_cast(double, bits);
}

// 128-bit integers carry the exact intermediate results.
__extension__ typedef unsigned __int128 U128;

inline int CountLeadingZeros(U128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedSign = 0x8000;
inline constexpr std::uint16_t kExtendedMaxExponent = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

}  // namespace zirkota
