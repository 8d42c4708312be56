#include "arithmetic/DecimalText.h"

#include <bit>
#include <cstdlib>
#include <limits>

#include "arithmetic/BigNatural.h"
#include "arithmetic/SoftExtended.h"

namespace zirkota {

namespace {

struct Exact {
    bool negative;
    std::uint64_t significand;
    int scale;  // the value is significand * 2^scale
};

// Exponent 0 shares the scale of exponent 1, as subnormals do. For 1.0 the significand is 2^63 and
// the scale -63. Infinities and NaNs must be sorted out with IsSpecial first.
Exact ExactOf(ExtendedBits value) {
    const int exponent = value.signExponent & kExtendedMaxExponent;
    return {(value.signExponent & kExtendedSign) != 0, value.significand,
            (exponent == 0 ? 1 : exponent) - kExtendedBias - 63};
}

// significand * 2^scale * 10^power, rounded to an integer, ties to even.
BigNatural RoundedScaled(const Exact& x, int power) {
    BigNatural n(x.significand);
    for (int k = 0; k < power; ++k) n.MultiplyBy(10);
    if (x.scale > 0) n.ShiftLeft(x.scale);
    const int shift = x.scale < 0 ? -x.scale : 0;
    const int tens = power < 0 ? -power : 0;
    bool roundUp = false;
    if (tens > 0) {
        // Dividing by 2^shift and by 10 all but once keeps what is lost in
        // `sticky`; the last division's remainder decides against a half.
        bool sticky = n.AnyBitBelow(shift);
        n.ShiftRight(shift);
        // The division stands left of the || so that it runs even when sticky is already set.
        for (int k = 1; k < tens; ++k) sticky = n.DivideBy(10) != 0 || sticky;
        // 1250 with power -2 leaves 12 and digit 5 with nothing lost, so the even 12 stays; 1251
        // sets sticky and gives 13.
        const std::uint32_t digit = n.DivideBy(10);
        roundUp = digit > 5 || (digit == 5 && (sticky || n.Bit(0)));
    } else if (shift > 0) {
        // Both flags must be read before the shift discards their bits. 2.5 stays 2 and 3.5
        // becomes 4.
        const bool half = n.Bit(shift - 1);
        const bool sticky = n.AnyBitBelow(shift - 1);
        n.ShiftRight(shift);
        roundUp = half && (sticky || n.Bit(0));
    }
    if (roundUp) n.Add(1);
    return n;
}

std::string SpecialText(ExtendedBits value) {
    const std::string sign = (value.signExponent & kExtendedSign) != 0 ? "-" : "";
    // Shifting out the integer bit leaves 0 for an infinity and a nonzero fraction for a NaN.
    return sign + ((value.significand << 1) != 0 ? "nan" : "inf");
}

bool IsSpecial(ExtendedBits value) {
    return (value.signExponent & kExtendedMaxExponent) == kExtendedMaxExponent;
}

// The count of decimal digits of n (1 for zero), without writing them.
std::size_t DecimalDigits(BigNatural n) {
    std::size_t count = 0;
    for (;;) {
        std::uint32_t chunk = n.DivideBy(1'000'000'000);
        if (n.IsZero()) {
            do {
                ++count;
                chunk /= 10;
            } while (chunk != 0);
            return count;
        }
        count += 9;
    }
}

// The `decimals` + 1 digits of a non-zero value as a whole number, rounded
// ties to even, and the decimal exponent of the first one.
struct ScientificDigits {
    BigNatural digits;
    int exponent;
};

ScientificDigits DigitsOf(const Exact& x, int decimals) {
    const auto wanted = static_cast<std::size_t>(decimals) + 1;
    // Estimate the decimal exponent from the binary one (log10(2) is a
    // little above 0.30103), then correct it until the digits fit.
    const int binary = x.scale + 63 - std::countl_zero(x.significand);
    int exponent = static_cast<int>((binary * 30103LL) / 100000) - (binary < 0 ? 1 : 0);
    for (;;) {
        BigNatural digits = RoundedScaled(x, decimals - exponent);
        const std::size_t count = DecimalDigits(digits);
        if (count > wanted) {
            ++exponent;
        } else if (count < wanted) {
            --exponent;
        } else {
            return {digits, exponent};
        }
    }
}

// Whether D * 10^k lies strictly inside (or, when `inclusive`, on the ends
// of) the interval (low, high) * 2^t.
bool Inside(const BigNatural& d, int k, std::uint64_t low, std::uint64_t high, int t,
            bool inclusive) {
    // Negative powers of 10 and 2 are moved to the other side as positive ones, so that both sides
    // stay integers and the comparison is exact.
    const auto side = [&](std::uint64_t bound) {
        BigNatural left = d, right(bound);
        for (int j = 0; j < k; ++j) left.MultiplyBy(10);
        for (int j = 0; j < -k; ++j) right.MultiplyBy(10);
        if (t >= 0)
            right.ShiftLeft(t);
        else
            left.ShiftLeft(-t);
        return left.Compare(right);
    };
    const int below = side(low), above = side(high);
    return inclusive ? below >= 0 && above <= 0 : below > 0 && above < 0;
}

// Digits without trailing zeros and the decimal exponent of the first one.
struct Shortest {
    std::string digits;
    int exponent;
};

Shortest ShortestDigits(double magnitude) {
    const std::uint64_t bits = DoubleBits(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t significand = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int scale = (biased == 0 ? 1 : biased) - 1075;
    // The reals that round to the double, in units of 2^(scale - 2); the step
    // below is half as large at a power of two.
    const bool narrowBelow = fraction == 0 && biased > 1;
    const std::uint64_t low = 4 * significand - (narrowBelow ? 1 : 2);
    const std::uint64_t high = 4 * significand + 2;
    const bool inclusive = (significand & 1) == 0;
    // The digits are tried as a whole number, one more each time, until
    // they name the double; only the ones kept are written.
    const Exact exact = ExactOf(SoftExtended(magnitude).Bits());
    for (int decimals = 0;; ++decimals) {
        const ScientificDigits d = DigitsOf(exact, decimals);
        if (decimals >= 16 ||
            Inside(d.digits, d.exponent - decimals, low, high, scale - 2, inclusive)) {
            std::string digits = d.digits.Decimal();
            while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
            return {digits, d.exponent};
        }
    }
}

}  // namespace

std::string ShortestDecimalText(double value) {
    // The sign comes from the bit, not from a comparison, so negative zero gives "-0".
    const std::string sign = (DoubleBits(value) >> 63) != 0 ? "-" : "";
    const double magnitude = sign.empty() ? value : -value;
    if (magnitude != magnitude) return sign + "nan";
    if (magnitude == 0) return sign + "0";
    if (magnitude > std::numeric_limits<double>::max()) return sign + "inf";
    const Shortest s = ShortestDigits(magnitude);
    const int n = static_cast<int>(s.digits.size());
    std::string fixed;
    // 1500 has digits "15" and exponent 3, so no digit falls after the point.
    if (s.exponent >= n - 1) {
        // A whole number shows all its digits, exactly (as printf's "%.0f").
        fixed = FixedDecimalText(SoftExtended(magnitude).Bits(), 0);
    } else if (s.exponent >= 0) {
        fixed = s.digits;
        fixed.insert(static_cast<std::size_t>(s.exponent + 1), ".");
    } else {
        // 0.001 has digits "1" and exponent -3, so two zeros follow the point.
        fixed = "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
    }
    std::string scientific = s.digits.substr(0, 1);
    if (n > 1) scientific += "." + s.digits.substr(1);
    const std::string power = std::to_string(std::abs(s.exponent));
    scientific += (s.exponent < 0 ? "e-" : "e+") + std::string(power.size() < 2 ? "0" : "") + power;
    // 0.001 ties with 1e-03 and stays fixed, while 0.0001 loses to 1e-04 and 100000 to 1e+05.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::string FixedDecimalText(ExtendedBits value, int decimals) {
    if (IsSpecial(value)) return SpecialText(value);
    const Exact x = ExactOf(value);
    std::string digits = RoundedScaled(x, decimals).Decimal();
    const auto width = static_cast<std::size_t>(decimals) + 1;
    // Guarantees a digit before the point: 0.05 with 2 decimals yields "5", padded to "005" and
    // written "0.05".
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return (x.negative ? "-" : "") + digits;
}

std::string ScientificDecimalText(ExtendedBits value, int decimals) {
    if (IsSpecial(value)) return SpecialText(value);
    const Exact x = ExactOf(value);
    const auto wanted = static_cast<std::size_t>(decimals) + 1;
    std::string digits(wanted, '0');
    int exponent = 0;
    if (x.significand != 0) {
        const ScientificDigits d = DigitsOf(x, decimals);
        digits = d.digits.Decimal();
        exponent = d.exponent;
    }
    std::string text = (x.negative ? "-" : "") + digits.substr(0, 1);
    if (decimals > 0) text += "." + digits.substr(1);
    const std::string power = std::to_string(std::abs(exponent));
    return text + (exponent < 0 ? "e-" : "e+") + (power.size() < 2 ? "0" : "") + power;
}

}  // namespace zirkota
