#include "model/RatioFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {
namespace {

// A ratio as the program forms it: extended quotient stored to double.
double Ratio(Extended numerator, Extended denominator) {
    return static_cast<double>(numerator / denominator);
}

struct FormatCase {
    double value;
    const char* text;
};

TEST(FormatRatio, DisplayTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const double below5e5 = 4.9999999999999996e-05;  // the double just below 0.00005
    ASSERT_LT(below5e5, Extended{5} / PowerOfTen(5));
    const FormatCase cases[] = {
        {3, "3.0000"},
        {Ratio(80, 20), "4.0000"},
        {Ratio(1, 3), "0.3333"},
        {Ratio(2, 3), "0.6667"},
        {Ratio(-3, 2), "-1.5000"},
        {Ratio(25, 2), "12.5000"},
        {Ratio(80, 30), "2.6667"},
        {Ratio(1, 32), "0.0313"},
        {Ratio(-1, 32), "-0.0313"},
        {Ratio(3, 20000), "0.0002"},
        {Ratio(-1, 30000), "-0.0000"},
        {2147483647, "2147483647.0000"},
        {0.0, "0.0000"},
        {-0.0, "-0.0000"},
        // Decimal halves go away from zero, also in the 18-digit range.
        {-1.03125, "-1.0313"},
        {10.03125, "10.0313"},
        // The fifth decimal of the first rounding decides, not the exact value:
        // 0.0000499999999999999956 is 0.00005000000000000 at 17 decimals, and
        // 8796093022208.060546875 is 8796093022208.06055 at 18 digits.
        {-below5e5, "-0.0001"},
        {8796093022208.060546875, "8796093022208.0606"},
        // Carries into the integer part.
        {9.99995, "10.0000"},
        {-99.99996, "-100.0000"},
        // From 10^18 on the digits beyond the eighteenth are zeros.
        {1e18, "1000000000000000000.0000"},
        {123456789012345678901.0, "123456789012345684000.0000"},
        // The largest double below 2^120 is still fixed; 2^120 is not.
        {std::nextafter(std::ldexp(1.0, 120), 0.0), "1329227995784915730000000000000000000.0000"},
        {std::ldexp(1.0, 120), " 1.3E+0036"},
        {1e40, " 1.0E+0040"},
        {-1e40, "-1.0E+0040"},
        {9.95e40, " 1.0E+0041"},
        {-std::numeric_limits<double>::max(), "-1.8E+0308"},
        {inf, "+Inf"},
        {-inf, "-Inf"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatRatio(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace zirkota
