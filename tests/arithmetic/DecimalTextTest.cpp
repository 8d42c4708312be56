// The exact decimal texts against the C library on the x87: printf's
// "%.*Lf" and "%.*Le" for extended values, std::to_chars's shortest form
// for doubles.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "ExtendedOperands.h"
#include "arithmetic/DecimalText.h"
#include "arithmetic/X87Extended.h"

namespace zirkota {
namespace {

constexpr int kValues = 5000;

std::string Printf(const char* format, int decimals, long double value) {
    char text[12000];
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

TEST(DecimalText, FixedAndScientificEqualPrintf) {
    ExtendedOperands operands(3);
    for (int k = 0; k < kValues; ++k) {
        ExtendedBits x = operands.Next();
        const int exponent = x.signExponent & kExtendedMaxExponent;
        // Fixed notation of huge values runs to thousands of digits; keep
        // most of them moderate, a few as they come.
        if (exponent > kExtendedBias + 200 && exponent != kExtendedMaxExponent && k % 50 != 0)
            x.signExponent = static_cast<std::uint16_t>((x.signExponent & kExtendedSign) |
                                                        (kExtendedBias + exponent % 200));
        const long double value = ExtendedFromBits<long double>(x);
        const int decimals = static_cast<int>(operands.Raw() % 10);
        ASSERT_EQ(FixedDecimalText(x, decimals), Printf("%.*Lf", decimals, value));
        const int digits = static_cast<int>(operands.Raw() % 25);
        ASSERT_EQ(ScientificDecimalText(x, digits), Printf("%.*Le", digits, value));
    }
}

TEST(DecimalText, ShortestEqualsToChars) {
    ExtendedOperands operands(4);
    for (int k = 0; k < kValues; ++k) {
        const double value = operands.NextDouble();
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        ASSERT_EQ(ShortestDecimalText(value), std::string(text, end)) << DoubleBits(value);
    }
    for (const double value : {0.0, -0.0, 1.0, 0.1, 1e22, 1e23, 5e-324, 1.7976931348623157e308,
                               123456.0, 1234567.0, 2.5e-5, 100.0, 40.0, 13.333333333333334}) {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        EXPECT_EQ(ShortestDecimalText(value), std::string(text, end));
    }
}

}  // namespace
}  // namespace zirkota
