// Cosine and sine against values computed to 600 bits (make_tables.py):
// random arguments up to 3e10 and beyond to 2^63, arguments next to
// multiples of pi/2, and the angles of real runs. Reports the largest error
// in units in the last place and how many results are correctly rounded.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExtendedTestMath.h"
#include "arithmetic/SoftExtended.h"
#include "arithmetic/Trigonometry.h"

namespace zirkota {
namespace {

struct Expected {
    ExtendedBits nearest;
    double ulps;  // where the exact value lies from `nearest`
};

struct Row {
    ExtendedBits argument;
    Expected cosine, sine;
};

ExtendedBits ReadBits(std::istream& in) {
    unsigned signExponent = 0;
    unsigned long long significand = 0;
    in >> std::hex >> signExponent >> significand >> std::dec;
    return {static_cast<std::uint16_t>(signExponent), significand};
}

std::vector<Row> ReadTable() {
    std::ifstream file(ZIRKOTA_ARITHMETIC_DATA "/trigonometry.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        Row row;
        row.argument = ReadBits(in);
        row.cosine.nearest = ReadBits(in);
        in >> row.cosine.ulps;
        row.sine.nearest = ReadBits(in);
        in >> row.sine.ulps;
        rows.push_back(row);
    }
    return rows;
}

// The error of `result` in units in the last place of the nearest value.
double ErrorInUlps(ExtendedBits result, const Expected& expected) {
    if (expected.nearest.significand == 0) return result == expected.nearest ? 0 : 1e9;  // sin 0
    const SoftExtended nearest = SoftExtended::FromBits(expected.nearest);
    const int exponent = expected.nearest.signExponent & kExtendedMaxExponent;
    const SoftExtended ulp = ScaleByPowerOfTwo(SoftExtended(1), exponent - kExtendedBias - 63);
    // Both are close, so the difference is exact.
    const double steps =
        static_cast<double>((Abs(SoftExtended::FromBits(result)) - Abs(nearest)) / ulp);
    const bool sameSign = SignBit(SoftExtended::FromBits(result)) == SignBit(nearest);
    return sameSign ? std::abs(steps - expected.ulps) : 1e9;
}

TEST(Trigonometry, WithinOneUlpOfTheExactValues) {
    const std::vector<Row> rows = ReadTable();
    ASSERT_GT(rows.size(), 3000u);
    double worst = 0;
    int correctlyRounded = 0;
    for (const Row& row : rows) {
        const ExtendedBits cosine = CosineBits(row.argument);
        const ExtendedBits sine = SineBits(row.argument);
        const double cosineError = ErrorInUlps(cosine, row.cosine);
        const double sineError = ErrorInUlps(sine, row.sine);
        EXPECT_LT(cosineError, 1.0)
            << std::hex << row.argument.signExponent << " " << row.argument.significand;
        EXPECT_LT(sineError, 1.0) << std::hex << row.argument.signExponent << " "
                                  << row.argument.significand;
        worst = std::max({worst, cosineError, sineError});
        correctlyRounded += (cosine == row.cosine.nearest) + (sine == row.sine.nearest);
    }
    std::printf("%zu arguments: largest error %.6f ulp, %d of %zu results correctly rounded\n",
                rows.size(), worst, correctlyRounded, 2 * rows.size());
    EXPECT_EQ(correctlyRounded, static_cast<int>(2 * rows.size()));
}

TEST(Trigonometry, KeepsTheRulesAtTheEdges) {
    const ExtendedBits zero{0, 0}, minusZero{kExtendedSign, 0}, one{kExtendedBias, kIntegerBit};
    EXPECT_EQ(CosineBits(zero), one);
    EXPECT_EQ(SineBits(minusZero), minusZero);
    // From 2^63 on, and for infinities, both give 0.
    const ExtendedBits twoTo63{kExtendedBias + 63, kIntegerBit};
    const ExtendedBits infinity{kExtendedMaxExponent, kIntegerBit};
    for (const ExtendedBits x : {twoTo63, infinity}) {
        EXPECT_EQ(CosineBits(x), zero);
        EXPECT_EQ(SineBits(x), zero);
    }
    // Just below 2^63 they are real values.
    const ExtendedBits below{kExtendedBias + 62, ~std::uint64_t{0}};
    EXPECT_NE(CosineBits(below), zero);
    // A NaN comes back quiet.
    const ExtendedBits signalling{kExtendedMaxExponent, kIntegerBit | 1};
    EXPECT_EQ(SineBits(signalling).significand, kIntegerBit | kQuietBit | 1);
}

}  // namespace
}  // namespace zirkota
