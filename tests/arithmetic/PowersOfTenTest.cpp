// The powers of ten against the exact ones (make_tables.py): every k the
// real conversion uses.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "arithmetic/PowersOfTen.h"

namespace zirkota {
namespace {

// Each data line holds k in decimal, then the sign-and-exponent word and the significand in
// hexadecimal; blank lines and those starting with # are skipped.
TEST(PowersOfTen, AreTheNearestExtendedValues) {
    std::ifstream file(ZIRKOTA_ARITHMETIC_DATA "/powers_of_ten.txt");
    std::string line;
    int checked = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        int k = 0;
        unsigned signExponent = 0;
        unsigned long long significand = 0;
        in >> k >> std::hex >> signExponent >> significand;
        const ExtendedBits expected{static_cast<std::uint16_t>(signExponent), significand};
        EXPECT_EQ(PowerOfTenBits(k), expected) << "10^" << k;
        ++checked;
    }
    // The powers run from 0 to kMaxPowerOfTen, hence the + 1. A data file that fails to open
    // leaves checked at 0 and fails here.
    EXPECT_EQ(checked, kMaxPowerOfTen + 1);
}

TEST(PowersOfTen, OverflowBeyondTheRange) {
    // Positive infinity has the top exponent and a significand of the integer bit alone.
    const ExtendedBits infinity{kExtendedMaxExponent, kIntegerBit};
    EXPECT_EQ(PowerOfTenBits(kMaxPowerOfTen + 1), infinity);
    EXPECT_THROW(PowerOfTenBits(-1), std::out_of_range);
}

}  // namespace
}  // namespace zirkota
