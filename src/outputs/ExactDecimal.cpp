#include "outputs/ExactDecimal.h"

#include <algorithm>

namespace zirkota {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Far beyond any exponent GO accepts (the extended range ends near 10^4932);
// only keeps the arithmetic below from overflowing.
constexpr std::int64_t kExponentCeiling = 1'000'000'000;

// The number of decimal digits of a natural number (1 for zero).
std::int64_t DecimalDigits(const BigNatural& n) {
    return static_cast<std::int64_t>(n.Decimal().size());
}

}  // namespace

std::optional<ExactDecimal> ParseExactDecimal(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i == n) return std::nullopt;
    ExactDecimal result;
    if (text[i] == '+' || text[i] == '-') {
        result.negative = text[i] == '-';
        if (++i == n) return std::nullopt;
    }
    std::int64_t fractionDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
        result.digits.MultiplyBy(10);
        result.digits.Add(static_cast<std::uint32_t>(text[i] - '0'));
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            result.digits.MultiplyBy(10);
            result.digits.Add(static_cast<std::uint32_t>(text[i] - '0'));
            ++fractionDigits;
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
        if (i == n || !IsDigit(text[i])) return std::nullopt;
        for (; i < n && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCeiling);
        if (negativeExponent) exponent = -exponent;
    }
    if (i < n) return std::nullopt;
    result.exponent = exponent - fractionDigits;
    return result;
}

int CompareScaled(const ExactDecimal& x, std::uint32_t p, const ExactDecimal& y, std::uint32_t q) {
    BigNatural left = x.digits, right = y.digits;
    left.MultiplyBy(p);
    right.MultiplyBy(q);
    if (left.IsZero() || right.IsZero()) return left.Compare(right);
    // Numbers whose orders of magnitude lie apart compare by them alone, so
    // that a huge exponent never asks for a huge power of ten.
    const std::int64_t leftOrder = DecimalDigits(left) + x.exponent;
    const std::int64_t rightOrder = DecimalDigits(right) + y.exponent;
    if (leftOrder > rightOrder + 1) return 1;
    if (rightOrder > leftOrder + 1) return -1;
    for (std::int64_t k = x.exponent; k > y.exponent; --k) left.MultiplyBy(10);
    for (std::int64_t k = y.exponent; k > x.exponent; --k) right.MultiplyBy(10);
    return left.Compare(right);
}

}  // namespace zirkota
