/*
 * Builds a table of correctly rounded extended powers of ten from exact powers of five, and serves
 * lookups from it.
 */
#include "arithmetic/PowersOfTen.h"

#include <array>
#include <stdexcept>

#include "arithmetic/BigNatural.h"

namespace zirkota {

namespace {

// 10^k = 5^k * 2^k: the 64 leading bits of 5^k, rounded to nearest even,
// carry the significand, and k joins the exponent.
ExtendedBits Rounded(const BigNatural& fivePower, int k) {
    const int length = fivePower.BitLength();
    const int low = length - 64;
    std::uint64_t significand = fivePower.BitsFrom(low);
    // 5^k has its top bit at length - 1, and 2^k adds k. For k = 1 the length is 3, so the
    // exponent is the bias plus 3: 10 = 1.25 * 2^3.
    int exponent = kExtendedBias + k + length - 1;
    if (low > 0) {
        const bool half = fivePower.Bit(low - 1);
        const bool beyondHalf = fivePower.AnyBitBelow(low - 1);
        if (half && (beyondHalf || (significand & 1) != 0)) {
            // Rounding up all ones wraps to 0; the true result 2^64 is the integer bit with the
            // exponent one higher.
            if (++significand == 0) {
                significand = kIntegerBit;
                ++exponent;
            }
        }
    }
    return {static_cast<std::uint16_t>(exponent), significand};
}

using Table = std::array<ExtendedBits, kMaxPowerOfTen + 1>;

Table Build() {
    Table table;
    BigNatural fivePower(1);
    for (int k = 0; k <= kMaxPowerOfTen; ++k) {
        table[static_cast<std::size_t>(k)] = Rounded(fivePower, k);
        fivePower.MultiplyBy(5);
    }
    return table;
}

}  // namespace

ExtendedBits PowerOfTenBits(int k) {
    if (k < 0) throw std::out_of_range("negative power of ten");
    if (k > kMaxPowerOfTen) return {kExtendedMaxExponent, kIntegerBit};  // overflows to infinity
    // Built once, on the first call that gets here.
    static const Table table = Build();
    return table[static_cast<std::size_t>(k)];
}

}  // namespace zirkota
