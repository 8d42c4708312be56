// The software extended type against the x87, operation by operation, bit
// for bit: random operands (ZIRKOTA_EXTENDED_PAIRS per operation, a few
// hundred thousand by default; the long run takes 10^8) and tables of the
// hard cases.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ExtendedOperands.h"
#include "ExtendedTestMath.h"
#include "arithmetic/SoftExtended.h"
#include "arithmetic/X87Extended.h"

namespace zirkota {
namespace {

using Hard = long double;

// The environment is read at each call, so one setting drives the three random tests. Text with no
// leading digits makes strtoll return 0, and their loops then run no round.
std::int64_t PairsPerOperation() {
    const char* text = std::getenv("ZIRKOTA_EXTENDED_PAIRS");
    return text != nullptr ? std::strtoll(text, nullptr, 10) : 400'000;
}

// Gives the x87 side the same bit pattern that SoftExtended::FromBits gives the software side, so
// both start from one operand and a difference comes from the operation.
Hard HardOf(ExtendedBits bits) {
    return ExtendedFromBits<Hard>(bits);
}

// Sign and exponent as four hex digits, then the significand as sixteen: 1 shows as
// 3fff:8000000000000000. That is 21 characters and the terminator, well within the buffer.
std::string Show(ExtendedBits bits) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, bits.signExponent, bits.significand);
    return text;
}

using BinaryHard = std::function<Hard(Hard, Hard)>;
using BinarySoft = std::function<SoftExtended(SoftExtended, SoftExtended)>;

// The same operation in both arithmetics. The name is the operator in failure reports and also
// what the random operands are seeded from.
struct BinaryOperation {
    const char* name;
    BinaryHard hard;
    BinarySoft soft;
};

// Compares one operation on a pair; returns false (and reports) on a difference.
bool SameResult(const BinaryOperation& op, ExtendedBits a, ExtendedBits b) {
    // Both results are compared as bits, not as values: by value a NaN would differ from itself,
    // and -0 would pass for +0.
    const ExtendedBits hard = BitsOf(op.hard(HardOf(a), HardOf(b)));
    const ExtendedBits soft = op.soft(SoftExtended::FromBits(a), SoftExtended::FromBits(b)).Bits();
    if (hard == soft) return true;
    ADD_FAILURE() << Show(a) << " " << op.name << " " << Show(b) << ": x87 " << Show(hard)
                  << ", software " << Show(soft);
    return false;
}

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<BinaryOperation>& Arithmetic() {
    static const std::vector<BinaryOperation> operations = {
        {"+", [](Hard a, Hard b) { return a + b; },
         [](SoftExtended a, SoftExtended b) { return a + b; }},
        {"-", [](Hard a, Hard b) { return a - b; },
         [](SoftExtended a, SoftExtended b) { return a - b; }},
        {"*", [](Hard a, Hard b) { return a * b; },
         [](SoftExtended a, SoftExtended b) { return a * b; }},
        {"/", [](Hard a, Hard b) { return a / b; },
         [](SoftExtended a, SoftExtended b) { return a / b; }},
    };
    return operations;
}

TEST(SoftExtended, ArithmeticEqualsTheX87OnRandomPairs) {
    const std::int64_t pairs = PairsPerOperation();
    for (const BinaryOperation& op : Arithmetic()) {
        // Seeding from the operator's name gives the operators sequences of their own. Renaming
        // one changes the operands it meets.
        ExtendedOperands operands(std::hash<std::string>{}(op.name));
        int failures = 0;
        // Ten differences end the work on this operator alone, since the counter starts again for
        // the next one.
        for (std::int64_t k = 0; k < pairs && failures < 10; ++k) {
            const auto [a, b] = operands.Pair();
            if (!SameResult(op, a, b)) ++failures;
        }
        std::printf("%s: %" PRId64 " pairs\n", op.name, pairs);
    }
}

TEST(SoftExtended, ComparisonsEqualTheX87OnRandomPairs) {
    ExtendedOperands operands(7);
    const std::int64_t pairs = PairsPerOperation();
    int failures = 0;
    for (std::int64_t k = 0; k < pairs && failures < 10; ++k) {
        auto [a, b] = operands.Pair();
        // Independent random operands are rarely equal, so without this the equal case would
        // hardly be met.
        if (operands.Chance(8)) b = a;  // equal operands, and +0 against -0
        if (operands.Chance(16))
            b = {static_cast<std::uint16_t>(a.signExponent ^ kExtendedSign), a.significand};
        const Hard ha = HardOf(a), hb = HardOf(b);
        const SoftExtended sa = SoftExtended::FromBits(a), sb = SoftExtended::FromBits(b);
        // The six operators are checked one by one because a NaN breaks the usual shortcuts: with
        // a NaN, a < b and a >= b are both false, so neither may be computed as the opposite of
        // the other.
        const bool same = (ha == hb) == (sa == sb) && (ha != hb) == (sa != sb) &&
                          (ha < hb) == (sa < sb) && (ha <= hb) == (sa <= sb) &&
                          (ha > hb) == (sa > sb) && (ha >= hb) == (sa >= sb);
        if (!same) {
            ++failures;
            ADD_FAILURE() << "comparing " << Show(a) << " with " << Show(b);
        }
    }
}

// One-operand operations and conversions.
TEST(SoftExtended, ConversionsAndRoundingEqualTheX87OnRandomOperands) {
    ExtendedOperands operands(11);
    const std::int64_t count = PairsPerOperation();
    int failures = 0;
    // After twenty failures further differences are dropped without a report, but the loop goes on
    // to its full count.
    auto expect = [&](bool same, const std::string& what) {
        if (same || failures >= 20) return;
        ++failures;
        ADD_FAILURE() << what;
    };
    for (std::int64_t k = 0; k < count; ++k) {
        const ExtendedBits x = operands.Next();
        const Hard h = HardOf(x);
        const SoftExtended s = SoftExtended::FromBits(x);
        // Narrowing drops 11 of the 64 significand bits, so it has to round; comparing bits also
        // checks the zero's sign and what becomes of a NaN.
        expect(DoubleBits(static_cast<double>(h)) == DoubleBits(static_cast<double>(s)),
               "to double " + Show(x));
        expect(BitsOf(RoundToEven(h)) == RoundToEven(s).Bits(), "round to even " + Show(x));
        expect(BitsOf(Ceil(h)) == Ceil(s).Bits(), "ceil " + Show(x));
        expect(TruncateToInt64(h) == TruncateToInt64(s), "truncate " + Show(x));
        expect(BitsOf(Sqrt(h)) == Sqrt(s).Bits(), "sqrt " + Show(x));
        expect(BitsOf(Abs(h)) == Abs(s).Bits(), "abs " + Show(x));
        expect(BitsOf(-h) == (-s).Bits(), "negate " + Show(x));
        expect(IsNan(h) == IsNan(s) && IsInf(h) == IsInf(s) && IsFinite(h) == IsFinite(s) &&
                   SignBit(h) == SignBit(s),
               "classify " + Show(x));
        // Remainders 0 to 399 become exponents -200 to 199. With operands near the ends of the
        // exponent range such a step can overflow or reach the subnormals.
        const int n = static_cast<int>(operands.Raw() % 400) - 200;
        expect(BitsOf(ScaleByPowerOfTwo(h, n)) == ScaleByPowerOfTwo(s, n).Bits(),
               "scale " + Show(x) + " by 2^" + std::to_string(n));

        // A double fits exactly, with 53 significand bits going into 64. A subnormal double
        // becomes a normal extended number, so its significand must be shifted up.
        const double d = operands.NextDouble();
        expect(BitsOf(static_cast<Hard>(d)) == SoftExtended(d).Bits(),
               "from double " + std::to_string(DoubleBits(d)));
        // Exact as well: the magnitude of an int64, up to 2^63, fits in a 64-bit significand.
        const std::int64_t i = operands.NextInteger();
        expect(BitsOf(static_cast<Hard>(i)) == SoftExtended(i).Bits(),
               "from int64 " + std::to_string(i));
        // The cast keeps the low 32 bits of the same draw, so 2^31 becomes -2^31.
        const auto i32 = static_cast<std::int32_t>(i);
        expect(BitsOf(static_cast<Hard>(i32)) == SoftExtended(i32).Bits(),
               "from int32 " + std::to_string(i32));
    }
}

// The hard cases, named.
struct HardCase {
    // The test also swaps the operands and negates a, so a name describes one of the combinations
    // that its row produces.
    const char* name;
    Hard a, b;
};

const Hard kMax = std::numeric_limits<Hard>::max();
const Hard kMinNormal = std::numeric_limits<Hard>::min();
const Hard kMinSubnormal = std::numeric_limits<Hard>::denorm_min();
const Hard kInf = std::numeric_limits<Hard>::infinity();
const Hard kNaN = std::numeric_limits<Hard>::quiet_NaN();
const Hard kUlp1 = 0x1p-63L;  // one unit in the last place of 1
// Equals 2^1024 - 2^971. Adding 2^970 lands half way to 2^1024, and the tie overflows to infinity
// when narrowed to double; adding 2^969 rounds back to this value.
const Hard kDoubleMax = std::numeric_limits<double>::max();

// The first rows turn on the last bit: 1 + 2^-64 lies half way between 1 and 1 + 2^-63 and goes to
// the even 1, while the extra 2^-100 must push it up although it lies far below the significand.
const HardCase kHardCases[] = {
    {"half way, rounds to even down", 1, 0x1p-64L},
    {"half way, rounds to even up", 1 + kUlp1, 0x1p-64L},
    {"just above half way", 1, 0x1p-64L + 0x1p-100L},
    {"just below half way", 1, 0x1p-64L - 0x1p-120L},
    {"carry into a new binade", 2 - kUlp1, 0x1p-64L},
    {"total cancellation", 1.5L, -1.5L},
    {"cancellation to one bit", 1 + kUlp1, -1},
    {"largest finite", kMax, 1},
    {"overflow of the sum", kMax, kMax},
    {"overflow by rounding", kMax, 0x1p16320L},
    {"smallest normal", kMinNormal, kMinSubnormal},
    {"smallest subnormal", kMinSubnormal, kMinSubnormal},
    {"subnormal difference", kMinNormal, -kMinSubnormal},
    {"underflow to zero", kMinSubnormal, 0.5L},
    {"underflow tie", kMinSubnormal, 0.75L},
    {"subnormal by normal", kMinNormal * 0.75L, 1.5L},
    {"double overflow boundary", kDoubleMax, 0x1p970L},
    {"double overflow boundary minus", kDoubleMax, 0x1p969L},
    {"int32 limit", 2147483647, -2147483648.0L},
    {"int64 limit", 9223372036854775807.0L, -9223372036854775807.0L - 1},
    {"infinity minus infinity", kInf, kInf},
    {"zero over zero", 0, 0},
    {"zero times infinity", 0, kInf},
    {"negative zeros", -0.0L, -0.0L},
    {"NaN and number", kNaN, 2},
    {"number and NaN", 2, -kNaN},
};

TEST(SoftExtended, HardCasesEqualTheX87) {
    for (const HardCase& c : kHardCases) {
        SCOPED_TRACE(c.name);
        for (const BinaryOperation& op : Arithmetic()) {
            SameResult(op, BitsOf(c.a), BitsOf(c.b));
            // Subtraction and division depend on the order, so the swapped pair is a case of its
            // own.
            SameResult(op, BitsOf(c.b), BitsOf(c.a));
            SameResult(op, BitsOf(-c.a), BitsOf(c.b));
        }
        // The sum and product matter for the conversions: the double overflow boundary, for one,
        // exists only in a + b.
        for (const Hard x : {c.a, c.b, c.a + c.b, c.a * c.b}) {
            const SoftExtended s = SoftExtended::FromBits(BitsOf(x));
            EXPECT_EQ(DoubleBits(static_cast<double>(x)), DoubleBits(static_cast<double>(s)));
            EXPECT_EQ(BitsOf(RoundToEven(x)), RoundToEven(s).Bits());
            EXPECT_EQ(TruncateToInt64(x), TruncateToInt64(s));
        }
    }
}

TEST(SoftExtended, RoundingToIntegersTiesToEven) {
    // Near 2^62 the last significand bit is worth 0.5, so 2^62 + 0.5 is still exact and ties down
    // to 2^62, while 2^63 - 0.5 ties up to 2^63.
    for (const Hard x : {0.5L, 1.5L, 2.5L, -0.5L, -2.5L, 0x1p62L + 0.5L, 0x1p63L - 0.5L,
                         2147483647.5L, -2147483648.5L, 0.49999999999999999999L}) {
        const SoftExtended s = SoftExtended::FromBits(BitsOf(x));
        EXPECT_EQ(BitsOf(RoundToEven(x)), RoundToEven(s).Bits()) << static_cast<double>(x);
        EXPECT_EQ(BitsOf(Ceil(x)), Ceil(s).Bits()) << static_cast<double>(x);
    }
    // These three expect fixed numbers and do not involve the x87. Truncation goes towards zero,
    // so -2.5 gives -2 and not -3.
    EXPECT_EQ(TruncateToInt64(SoftExtended(-2.5)), -2);
    // Rounding halves up would give 3 here; together with 3.5 going to 4 this pins the tie to the
    // even neighbour.
    EXPECT_EQ(static_cast<double>(RoundToEven(SoftExtended(2.5))), 2.0);
    EXPECT_EQ(static_cast<double>(RoundToEven(SoftExtended(3.5))), 4.0);
}

}  // namespace
}  // namespace zirkota
