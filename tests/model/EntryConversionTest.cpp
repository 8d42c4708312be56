#include "model/EntryConversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

#include "ExtendedTestMath.h"

namespace zirkota {
namespace {

struct IntegerCase {
    std::string_view text;
    std::int32_t value;
    std::int32_t position;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseIntegerEntryTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerEntryTest, GivesValueAndPosition) {
    const IntegerCase& c = GetParam();
    const IntegerEntry entry = ParseIntegerEntry(c.text);
    EXPECT_EQ(entry.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(entry.errorPosition, c.position) << '"' << c.text << '"';
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Entries, ParseIntegerEntryTest,
    ::testing::Values(
        // Well-formed texts.
        IntegerCase{"3", 3, 0}, IntegerCase{" -12", -12, 0}, IntegerCase{"+7", 7, 0},
        IntegerCase{"007", 7, 0}, IntegerCase{"0", 0, 0}, IntegerCase{"$1F", 31, 0},
        IntegerCase{"0x1f", 31, 0}, IntegerCase{"X1F", 31, 0}, IntegerCase{"-$10", -16, 0},
        IntegerCase{"2147483647", INT_MAX, 0}, IntegerCase{"-2147483648", INT_MIN, 0},
        IntegerCase{"$FFFFFFFF", -1, 0}, IntegerCase{"-$FFFFFFFF", 1, 0},
        IntegerCase{"$80000000", INT_MIN, 0},
        // Characters that do not fit, and premature ends.
        IntegerCase{"", 0, 1}, IntegerCase{"   ", 0, 4}, IntegerCase{"-", 0, 2},
        IntegerCase{"- 5", 0, 2}, IntegerCase{"5 ", 5, 2}, IntegerCase{"1.5", 1, 2},
        IntegerCase{"12a", 12, 3}, IntegerCase{"-5x", 5, 3}, IntegerCase{"00x1", 0, 3},
        IntegerCase{"$1g", 1, 3}, IntegerCase{"$ 1", 0, 2}, IntegerCase{"++1", 0, 2},
        // A bare hexadecimal prefix ends where a digit is still required.
        IntegerCase{"$", 0, 2}, IntegerCase{"0x", 0, 3}, IntegerCase{" -X", 0, 4},
        // Decimal overflow: at a digit, or past the limit at the end.
        IntegerCase{"2147483648", INT_MIN, 11}, IntegerCase{"-2147483649", INT_MAX, 12},
        IntegerCase{"2147483650", 214748365, 10}, IntegerCase{"-9999999999", 999999999, 11},
        // Hexadecimal overflow at the ninth significant digit.
        IntegerCase{"$100000000", 0x10000000, 10},
        // Bytes above 127 and an embedded NUL are characters that do not fit.
        IntegerCase{"\xff", 0, 1}, IntegerCase{"1\xe9", 1, 2}, IntegerCase{"1\0002"sv, 1, 2}));

TEST(ParseIntegerEntry, LongTextsGiveAPosition) {
    EXPECT_EQ(ParseIntegerEntry(std::string(100000, ' ')).errorPosition, 100001);
    const IntegerEntry digits = ParseIntegerEntry(std::string(10000, '1'));
    EXPECT_EQ(digits.value, 1111111111);
    EXPECT_EQ(digits.errorPosition, 11);
    const IntegerEntry zeros = ParseIntegerEntry(std::string(10000, '0') + "42");
    EXPECT_EQ(zeros.value, 42);
    EXPECT_EQ(zeros.errorPosition, 0);
}

struct RealCase {
    std::string_view text;
    Extended value;
    std::int32_t position;
};

void PrintTo(const RealCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseRealEntryTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ParseRealEntryTest, GivesValueAndPosition) {
    const RealCase& c = GetParam();
    const RealEntry entry = ParseRealEntry(c.text);
    EXPECT_EQ(entry.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(SignBit(entry.value), SignBit(c.value)) << '"' << c.text << '"';
    EXPECT_EQ(entry.errorPosition, c.position) << '"' << c.text << '"';
}

const Extended kInf = Infinity();

INSTANTIATE_TEST_SUITE_P(
    Entries, ParseRealEntryTest,
    ::testing::Values(
        // Well-formed texts; a fraction divides by an exact power of ten, so the
        // result is the correctly rounded extended value.
        RealCase{"80", 80, 0}, RealCase{" 12.5", 12.5, 0}, RealCase{"-4", -4, 0},
        RealCase{".5", 0.5, 0}, RealCase{"5.", 5, 0}, RealCase{"1e2", 100, 0},
        RealCase{"1E+2", 100, 0}, RealCase{"2.5e-1", 0.25, 0}, RealCase{".", 0, 0},
        RealCase{"-.", -0.0, 0}, RealCase{"0.003", Extended{3} / 1000, 0},
        RealCase{"1.23456789", Extended{123456789} / 100000000, 0},
        RealCase{"123e-27", Extended{123} / PowerOfTen(27), 0}, RealCase{"+0.001E3", 1, 0},
        // Malformed texts: the mantissa digits read so far, no point or sign.
        RealCase{"80 ", 80, 3}, RealCase{"8.5x", 85, 4}, RealCase{"0.05x", 5, 5},
        RealCase{"8,5", 8, 2}, RealCase{"-3x", 3, 3}, RealCase{"1.5e3x", 15, 6},
        RealCase{"1.2.3", 12, 4}, RealCase{"", 0, 1}, RealCase{"   ", 0, 4}, RealCase{"x", 0, 1},
        RealCase{"-", 0, 2}, RealCase{"1e", 1, 3}, RealCase{"2.5e+", 25, 6}, RealCase{"1e-x", 1, 4},
        RealCase{"\x80", 0, 1}, RealCase{"12\xff", 12, 3}, RealCase{"3\0"sv, 3, 2},
        // Scales of 5120 and more give an infinity with the text's sign, even
        // for a zero mantissa; -5120 and below give zero.
        RealCase{"1e5119", kInf, 0}, RealCase{"0e5120", kInf, 0}, RealCase{"-0e5120", -kInf, 0},
        RealCase{"0e5119", 0, 0}, RealCase{"1e-5120", 0, 0}, RealCase{"-1e-5120", -0.0, 0},
        RealCase{"1e99999999999999999999", kInf, 0}, RealCase{"1e-99999999999999999999", 0, 0}));

TEST(ParseRealEntry, LargeFinitePowers) {
    const Extended value = ParseRealEntry("1e400").value;
    EXPECT_TRUE(IsFinite(value));
    EXPECT_LT(Abs(value / PowerOfTen(400) - 1), 1e-18);
    // A mantissa beyond the largest finite power of ten still meets its scale.
    const Extended small = ParseRealEntry("1" + std::string(4900, '0') + "e-5000").value;
    EXPECT_LT(Abs(small * PowerOfTen(100) - 1), 1e-15);
}

TEST(ParseRealEntry, LongTextsNeverGiveNaN) {
    const std::string digits(10000, '7');
    const struct {
        std::string text;
        Extended value;
        std::int32_t position;
    } cases[] = {
        {std::string(100000, ' '), 0, 100001},
        {digits, kInf, 0},
        {digits + "e-5000", kInf, 0},
        {digits + "x", kInf, 10001},
        {"0." + std::string(10000, '0') + "1", 0, 0},
        {std::string(10000, '0') + "e5000", 0, 0},
    };
    for (const auto& c : cases) {
        const RealEntry entry = ParseRealEntry(c.text);
        EXPECT_EQ(entry.value, c.value) << c.text.substr(0, 20);
        EXPECT_EQ(entry.errorPosition, c.position) << c.text.substr(0, 20);
    }
}

// The long texts the manual pages give as examples: the mantissa's digits
// are one whole number, so its length, not its value, decides an overflow.
TEST(ParseRealEntry, TheManualsLongTexts) {
    const struct {
        std::string text;
        bool finite;
        double stored;  // as a double field keeps it, when finite
    } cases[] = {
        {"8." + std::string(4931, '9'), true, 9},
        {"8." + std::string(4932, '9'), false, 0},
        {"80." + std::string(5119, '0'), false, 0},
        {"80." + std::string(5120, '0'), true, 0},
        {std::string(6000, '0') + "80", true, 80},
        {"0." + std::string(5200, '0') + "8e5201", true, 8},
    };
    for (const auto& c : cases) {
        const RealEntry entry = ParseRealEntry(c.text);
        EXPECT_EQ(entry.errorPosition, 0) << c.text.size();
        EXPECT_EQ(IsFinite(entry.value), c.finite) << c.text.size();
        if (c.finite) {
            EXPECT_EQ(StoreDouble(entry.value), c.stored) << c.text.size();
        }
    }
}

}  // namespace
}  // namespace zirkota
