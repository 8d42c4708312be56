#include "model/RatioFormat.h"

#include <charconv>
#include <cmath>
#include <string>

#include "arithmetic/ExtendedMath.h"
#include "model/TextMemo.h"

namespace zirkota {

namespace {

// From this magnitude on the ratio is written in exponent form.
const double kExponentFormFrom = std::ldexp(1.0, 120);

// Adds one unit in the last place of a string of decimal digits, in place.
// Returns true when the carry runs out of the front ("99" -> "00").
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// Digits are rounded from the exact binary value to nearest-even, like
// glibc's printf, and unlike printf they do not follow the C locale (a
// toolkit may set a decimal comma).
std::string Digits(double magnitude, std::chars_format format, int precision) {
    return format == std::chars_format::fixed ? FixedText(magnitude, precision)
                                              : ScientificText(magnitude, precision);
}

// The magnitude's 18 significant digits and its decimal exponent.
struct SignificantDigits {
    std::string digits;  // exactly 18 digits, the first one non-zero
    int exponent = 0;    // the value is 0.d1d2... times 10^(exponent + 1)
};

SignificantDigits EighteenDigits(double magnitude) {
    const std::string text = Digits(magnitude, std::chars_format::scientific, 17);
    const std::size_t e = text.find('e');  // d.ddddddddddddddddde+XX
    SignificantDigits result;
    result.digits = text.substr(0, 1) + text.substr(2, e - 2);
    std::size_t first = e + 1;
    if (text[first] == '+') ++first;
    std::from_chars(text.data() + first, text.data() + text.size(), result.exponent);
    return result;
}

std::string FixedForm(double magnitude) {
    // First rounding: the integer digits and at least five decimals.
    std::string integerPart;
    std::string decimals;
    if (magnitude < 10) {
        const std::string text = Digits(magnitude, std::chars_format::fixed, 17);
        const std::size_t point = text.find('.');
        integerPart = text.substr(0, point);
        decimals = text.substr(point + 1);
    } else {
        const SignificantDigits significant = EighteenDigits(magnitude);
        const std::size_t integerDigits = static_cast<std::size_t>(significant.exponent) + 1;
        if (integerDigits >= significant.digits.size()) {
            // Digits beyond the eighteenth are zeros.
            integerPart = significant.digits + std::string(integerDigits - 18, '0');
        } else {
            integerPart = significant.digits.substr(0, integerDigits);
            decimals = significant.digits.substr(integerDigits);
        }
    }
    if (decimals.size() < 5) decimals.append(5 - decimals.size(), '0');

    // Second rounding: the fifth decimal decides, halves going up.
    std::string shown = integerPart + decimals.substr(0, 4);
    if (decimals[4] >= '5' && IncrementDigits(shown)) shown.insert(shown.begin(), '1');
    return shown.substr(0, shown.size() - 4) + "." + shown.substr(shown.size() - 4);
}

std::string ExponentForm(double magnitude, bool negative) {
    const SignificantDigits significant = EighteenDigits(magnitude);
    std::string two = significant.digits.substr(0, 2);
    int exponent = significant.exponent;
    if (significant.digits[2] >= '5' && IncrementDigits(two)) {
        two = "10";
        ++exponent;
    }
    const int shownExponent = exponent < 0 ? -exponent : exponent;
    std::string text{negative ? '-' : ' ', two[0], '.', two[1], 'E', exponent < 0 ? '-' : '+'};
    for (int unit = 1000; unit >= 1; unit /= 10)
        text += static_cast<char>('0' + shownExponent / unit % 10);
    return text;
}

}  // namespace

// Infinity shows as "+Inf" or "-Inf" and NaN as "NAN"; neither is expected,
// since an overflowing ratio is an error before it is shown.
namespace {

std::string RatioText(double value) {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return negative ? "-Inf" : "+Inf";
    const double magnitude = std::fabs(value);
    if (magnitude >= kExponentFormFrom) return ExponentForm(magnitude, negative);
    std::string text = FixedForm(magnitude);
    if (negative) text.insert(text.begin(), '-');
    return text;
}

}  // namespace

// The displays of i and lambda, and the GO line's look at them, ask for
// the same few values again and again.
std::string FormatRatio(double value) {
    ZIRKOTA_THREAD_MEMO TextMemo<4> shown;
    return shown.Get(value, RatioText);
}

}  // namespace zirkota
