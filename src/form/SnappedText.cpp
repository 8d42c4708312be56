#include "form/SnappedText.h"

#include <cstdint>

namespace zirkota::form {

namespace {

// Beyond this many steps the text is the value's own.
constexpr std::int64_t kMostSteps = 1'000'000'000'000'000;

// The powers of ten a step may take; a scale beyond them keeps the nearest.
constexpr int kLowestExponent = -12;
constexpr int kHighestExponent = 15;

}  // namespace

LengthStep StepAtScale(double scale) {
    const Extended pixel = Divide(1, Abs(Extended{scale}));
    LengthStep step{1, 0};
    Extended mantissa = pixel;  // pixel = mantissa * 10^exponent, 1 <= mantissa < 10
    while (mantissa >= 10 && step.exponent < kHighestExponent) {
        mantissa = mantissa / 10;
        ++step.exponent;
    }
    while (mantissa < 1 && step.exponent > kLowestExponent) {
        mantissa = mantissa * 10;
        --step.exponent;
    }
    step.digit = mantissa >= 5 ? 5 : mantissa >= 2 ? 2 : 1;
    return step;
}

std::string SnappedText(Extended value, LengthStep step) {
    // value / (digit * 10^exponent), with the power of ten taken exactly.
    const Extended tens = PowerOfTen(step.exponent < 0 ? -step.exponent : step.exponent);
    const Extended steps =
        step.exponent < 0 ? value * tens / step.digit : value / (tens * step.digit);
    if (IsNan(steps) || Abs(steps) >= static_cast<Extended>(kMostSteps))
        return ShortestText(StoreDouble(value));
    const std::int64_t whole = TruncateToInt64(RoundToEven(steps)) * step.digit;
    if (whole == 0) return "0";
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    if (step.exponent >= 0) {
        digits.append(static_cast<std::size_t>(step.exponent), '0');
    } else {
        const std::size_t decimals = static_cast<std::size_t>(-step.exponent);
        if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
        digits.insert(digits.size() - decimals, 1, '.');
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace zirkota::form
