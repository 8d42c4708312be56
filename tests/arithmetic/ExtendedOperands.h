#pragma once

// Random operands of the extended format for comparing the software type
// with the x87: every region of the format, with extra weight on the places
// where rounding is delicate.

#include <cstdint>
#include <random>

#include "arithmetic/ExtendedBits.h"

namespace zirkota {

class ExtendedOperands {
  public:
    explicit ExtendedOperands(std::uint64_t seed) : random_(seed) {}

    ExtendedBits Next() { return WithExponent(RandomExponent()); }

    // An operand near `other` in size, where additions cancel and align.
    ExtendedBits Near(ExtendedBits other) {
        const int exponent = other.signExponent & kExtendedMaxExponent;
        const int delta = static_cast<int>(random_() % 133) - 66;
        const int near = exponent + delta;
        if (near < 0 || near >= kExtendedMaxExponent || Chance(8)) return Next();
        return WithExponent(near);
    }

    // A pair: half the time of similar size.
    std::pair<ExtendedBits, ExtendedBits> Pair() {
        const ExtendedBits a = Next();
        return {a, Chance(2) ? Near(a) : Next()};
    }

    double NextDouble() {
        std::uint64_t bits = random_();
        if (Chance(8)) bits &= 0x800FFFFFFFFFFFFF;   // subnormal or zero
        if (Chance(16)) bits |= 0x7FF0000000000000;  // infinity or NaN
        return DoubleFromBits(bits);
    }

    std::int64_t NextInteger() {
        const int bits = static_cast<int>(random_() % 64);
        const auto value = static_cast<std::int64_t>(random_() >> bits);
        return Chance(2) ? -value : value;
    }

    std::uint64_t Raw() { return random_(); }
    bool Chance(int oneIn) { return random_() % static_cast<std::uint64_t>(oneIn) == 0; }

  private:
    int RandomExponent() {
        switch (random_() % 8) {
            case 0:
                return 0;  // zero, subnormals
            case 1:
                return static_cast<int>(random_() % 70);  // smallest normals
            case 2:
                return kExtendedMaxExponent - 1 - static_cast<int>(random_() % 70);  // largest
            case 3:
                return kExtendedBias - 1075 + static_cast<int>(random_() % 60);  // double's low end
            case 4:
                return kExtendedBias + 1000 + static_cast<int>(random_() % 40);  // double's top
            case 5:
            case 6:
                return kExtendedBias - 64 + static_cast<int>(random_() % 128);  // everyday sizes
            default:
                return 1 + static_cast<int>(random_() % (kExtendedMaxExponent - 1));
        }
    }

    std::uint64_t RandomSignificand() {
        std::uint64_t m = random_();
        switch (random_() % 6) {
            case 0:
                m &= ~((std::uint64_t{1} << (random_() % 64)) - 1);
                break;  // few low bits
            case 1:
                m |= (std::uint64_t{1} << (random_() % 64)) - 1;
                break;  // carries
            default:
                break;
        }
        return m;
    }

    ExtendedBits WithExponent(int exponent) {
        const auto sign = static_cast<std::uint16_t>(Chance(2) ? kExtendedSign : 0);
        std::uint64_t m = RandomSignificand();
        if (exponent == 0) {
            m = Chance(16) ? 0 : m >> (1 + random_() % 63);  // zero or subnormal
        } else {
            m |= kIntegerBit;
        }
        if (Chance(64)) {  // an infinity or a NaN
            exponent = kExtendedMaxExponent;
            m = Chance(2) ? kIntegerBit : m | kIntegerBit;
            if (m == kIntegerBit && Chance(2)) m |= kQuietBit;
        }
        return {static_cast<std::uint16_t>(sign | exponent), m};
    }

    std::mt19937_64 random_;
};

}  // namespace zirkota
