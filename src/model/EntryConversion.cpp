#include "model/EntryConversion.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zirkota {

namespace {

// 1-based position of the character at index, clamped to the int32 range so
// that absurdly long texts cannot overflow the reported position.
std::int32_t PositionOf(std::size_t index) {
    constexpr std::size_t kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return index >= kMax ? std::numeric_limits<std::int32_t>::max()
                         : static_cast<std::int32_t>(index + 1);
}

// Two's-complement reading of a 32-bit pattern.
std::int32_t ToInt32(std::uint32_t bits) {
    return static_cast<std::int32_t>(bits);
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Value of a hexadecimal digit, or -1 for any other character.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

IntegerEntry IntegerError(std::uint32_t magnitude, std::size_t index) {
    return IntegerEntry{ToInt32(magnitude), PositionOf(index)};
}

// Beyond this the exponent is saturated: the scale limits below are far
// smaller, so the value no longer depends on it.
constexpr std::int64_t kExponentSaturation = 1'000'000'000;

// From this scale on the value is an infinity (or 0 for the negative scale),
// whatever the mantissa.
constexpr std::int64_t kScaleLimit = 5120;

// Scales the whole-number mantissa by 10^scale; a negative scale divides.
Extended Scale(Extended mantissa, std::int64_t scale, bool negative) {
    const Extended inf = Infinity();
    Extended magnitude;
    if (scale >= kScaleLimit) {
        magnitude = inf;
    } else if (scale <= -kScaleLimit) {
        magnitude = 0;
    } else if (mantissa == 0) {
        magnitude = 0;  // zero times a huge power stays zero, never NaN
    } else if (IsInf(mantissa)) {
        magnitude = inf;  // an infinite mantissa divided by a huge power stays infinite
    } else if (scale >= 0) {
        magnitude = mantissa * PowerOfTen(static_cast<int>(scale));
    } else {
        int k = static_cast<int>(-scale);
        magnitude = mantissa;
        // A power beyond the extended range is divided out in two steps so
        // that a long mantissa still meets its small power.
        if (k > kMaxPowerOfTen) {
            magnitude /= PowerOfTen(kMaxPowerOfTen);
            k -= kMaxPowerOfTen;
        }
        magnitude /= PowerOfTen(k);
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

IntegerEntry ParseIntegerEntry(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) return IntegerError(0, n);

    bool hex = false;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
        hex = true;
        i += 1;
    } else if (text[i] == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A text that ends where the first digit is still required.
    if (i == n) return IntegerError(0, n);

    std::uint32_t m = 0;
    if (hex) {
        for (; i < n; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || m > 0x0FFFFFFFu) return IntegerError(m, i);
            m = m * 16u + static_cast<std::uint32_t>(digit);
        }
        // Eight digits may set the sign bit; a minus negates in 32 bits.
        return IntegerEntry{ToInt32(negative ? 0u - m : m), 0};
    }

    for (; i < n; ++i) {
        if (!IsDecimalDigit(text[i]) || m > 214748364u) return IntegerError(m, i);
        m = m * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    const std::uint32_t bits = negative ? 0u - m : m;
    if (m > limit) return IntegerEntry{ToInt32(bits), PositionOf(n)};
    return IntegerEntry{ToInt32(bits), 0};
}

RealEntry ParseRealEntry(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = SkipBlanks(text);
    Extended mantissa = 0;
    auto malformed = [&](std::size_t index) { return RealEntry{mantissa, PositionOf(index)}; };

    // Nothing after the blanks, or a sign with nothing after it.
    if (i == n) return malformed(n);
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
        if (i == n) return malformed(n);
    }

    for (; i < n && IsDecimalDigit(text[i]); ++i) mantissa = mantissa * 10 + (text[i] - '0');
    std::int64_t fractionDigits = 0;
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDecimalDigit(text[i]); ++i) {
            mantissa = mantissa * 10 + (text[i] - '0');
            if (fractionDigits < kExponentSaturation) ++fractionDigits;
        }
    }

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == n) return malformed(n);
        if (!IsDecimalDigit(text[i])) return malformed(i);
        for (; i < n && IsDecimalDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > kExponentSaturation) exponent = kExponentSaturation;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i < n) return malformed(i);

    return RealEntry{Scale(mantissa, exponent - fractionDigits, negative), 0};
}

}  // namespace zirkota
