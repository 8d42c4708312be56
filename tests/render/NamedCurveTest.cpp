// The named curves, recognised exactly from the entries as typed, against
// names worked out by hand from the rolling circles, and the class against
// the path itself sampled finely.
#include "outputs/NamedCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "SampledPath.h"
#include "outputs/CurveFacts.h"
#include "outputs/ExactDecimal.h"

namespace zirkota {
namespace {

using namespace testing_render;

struct NamedCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    const char* curveClass;
    std::int64_t lobes;
    const char* name;    // the facts' name line, the near misses' start
    const char* second;  // the second train, "v w l1 l2"
};

void PrintTo(const NamedCase& c, std::ostream* out) {
    *out << c.v << ' ' << c.w << ' ' << c.l1 << ' ' << c.l2;
}

// The hypocycloid of n cusps: a circle of radius r rolling inside one of nr,
// crank (n - 1)r, arm r, i = n. The epicycloid: outside, crank (n + 1)r,
// i = -n. The rose r = cos(nθ): |l1| = |l2|, n = i/(2 - i).
const NamedCase kCases[] = {
    // the astroid with its crank three times its arm, in both generations,
    // and with decimals whose doubles are not in that ratio
    {"4", "1", "60", "20", "cusped", 4, "astroid", "4 3 20 60"},
    {"4", "3", "20", "60", "cusped", 4, "astroid", "4 1 60 20"},
    {"4", "1", "0.3", "0.1", "cusped", 4, "astroid", "4 3 0.1 0.3"},
    {"4", "1", "80", "20", "curtate", 4, "", "4 3 20 80"},
    {"3", "1", "40", "20", "cusped", 3, "deltoid", "3 2 20 40"},
    {"3", "2", "20", "40", "cusped", 3, "deltoid", "3 1 40 20"},
    {"6", "1", "50", "10", "cusped", 6, "hypocycloid of 6 cusps", "6 5 10 50"},
    {"-1", "1", "80", "40", "cusped", 1, "cardioid", "1 2 40 80"},
    {"1", "2", "40", "80", "cusped", 1, "cardioid", "-1 1 80 40"},
    {"-2", "1", "0.3", "0.1", "cusped", 2, "nephroid", "2 3 0.1 0.3"},
    {"-4", "2", "-0.3", "0.1", "cusped", 2, "nephroid", "2 3 0.1 -0.3"},
    // a digit off: close to the nephroid by far less than a pixel, looped
    // or curtate as the arm is longer or shorter
    {"-2", "1", "80", "26.6667", "looped", 2, "close to the named curve nephroid: l2 is 3.33e-05",
     "2 3 26.6667 80"},
    {"-2", "1", "80", "26.6666", "curtate", 2, "close to the named curve nephroid: l2 is -6.67e-05",
     "2 3 26.6666 80"},
    {"-2", "1", "80", "26", "curtate", 2, "", "2 3 26 80"},
    {"-5", "1", "60", "10", "cusped", 5, "ranunculoid", "5 6 10 60"},
    {"-7", "1", "80", "10", "cusped", 7, "epicycloid of 7 cusps", "7 8 10 80"},
    // i = 2: ellipses, and Cardan's straight line through the pivot
    {"2", "1", "80", "20", "curtate", 2, "ellipse", "2 1 20 80"},
    {"4", "2", "80", "20", "curtate", 2, "ellipse", "2 1 20 80"},
    {"2", "1", "50", "50", "cusped", 2, "Cardan's straight line", "2 1 50 50"},
    {"2", "1", "50", "-50", "cusped", 2, "Cardan's straight line", "2 1 -50 50"},
    {"2", "1", "80", "80.001", "curtate", 2, "close to the named curve Cardan's straight line",
     "2 1 80.001 80"},
    // i = -1: the limaçons by the arm against the crank
    {"-1", "1", "80", "20", "curtate", 1, "convex limaçon", "1 2 20 80"},
    {"-1", "1", "80", "21", "curtate", 1, "dimpled limaçon", "1 2 21 80"},
    {"-1", "1", "80", "50", "looped", 1, "limaçon with an inner loop", "1 2 50 80"},
    {"1", "2", "50", "80", "looped", 1, "limaçon with an inner loop", "-1 1 80 50"},
    {"-1", "1", "80", "-80", "looped", 1, "limaçon trisectrix", "1 2 -80 80"},
    {"1", "2", "20", "80", "curtate", 1, "convex limaçon", "-1 1 80 20"},
    // roses
    {"3", "1", "80", "80", "looped", 3, "trifolium", "3 2 80 80"},
    {"3", "2", "80", "-80", "looped", 3, "trifolium", "3 1 -80 80"},
    {"4", "1", "5", "5", "looped", 4, "quadrifolium", "4 3 5 5"},
    {"4", "3", "5", "5", "looped", 4, "quadrifolium", "4 1 5 5"},
    {"-2", "1", "10", "10", "looped", 2, "Dürer's folium", "2 3 10 10"},
    {"2", "3", "10", "10", "looped", 2, "Dürer's folium", "-2 1 10 10"},
    {"5", "1", "10", "10", "looped", 5, "rose r = cos(5θ/3)", "5 4 10 10"},
    {"7", "2", "50", "50", "looped", 7, "rose r = cos(7θ/3)", "7 5 50 50"},
    // the planet translating: a circle
    {"1", "1", "80", "20", "translation", 0, "circle", "none"},
    // unnamed trochoids, curtate and looped, in both kinds of train
    {"3", "1", "80", "20", "curtate", 3, "", "3 2 20 80"},
    {"3", "1", "30", "20", "looped", 3, "", "3 2 20 30"},
    {"7", "3", "31.5", "12.25", "curtate", 7, "", "7 4 12.25 31.5"},
    {"-3", "4", "50", "30", "looped", 3, "", "3 7 30 50"},
    {"5", "2", "1e1", "7.5", "looped", 5, "", "5 3 7.5 1e1"},
    {"1", "5", "10", "80", "curtate", 1, "", "-1 4 80 10"},
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string FactLine(const std::string& facts, const std::string& name) {
    for (const std::string& line : Lines(facts))
        if (line.rfind(name + " ", 0) == 0) return line.substr(name.size() + 1);
    return "<missing>";
}

class NamedCurveTest : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedCurveTest, NamesTheCurveInTheFacts) {
    const NamedCase& c = GetParam();
    const std::string facts = FactsText(FactsOf(Accepted(c.v, c.w, c.l1, c.l2), c.l1, c.l2));
    EXPECT_EQ(FactLine(facts, "class"), c.curveClass);
    EXPECT_EQ(FactLine(facts, "lobes"), std::to_string(c.lobes));
    const std::string name = FactLine(facts, "name");
    if (std::string(c.name).rfind("close to", 0) == 0)
        EXPECT_EQ(name.rfind(c.name, 0), 0u) << name;
    else
        EXPECT_EQ(name, c.name);
    EXPECT_EQ(FactLine(facts, "second-train"), c.second);
}

// The second train draws the same points and is recognised as the same curve.
TEST_P(NamedCurveTest, SecondTrainTracesTheSamePoints) {
    const NamedCase& c = GetParam();
    const MechanismState first = Accepted(c.v, c.w, c.l1, c.l2);
    const CurveRecognition one = RecogniseCurve(first, c.l1, c.l2);
    if (!one.second) return;  // the translation has none
    // GO's drawing scale divides by l1 + l2 when l1 is negative: a second
    // train with l1 = -l2 < 0 ends in the error box, as those entries do.
    if (one.second->l1[0] == '-' && one.second->l2 == one.second->l1.substr(1)) {
        TextEntries texts(std::to_string(one.second->v), std::to_string(one.second->w),
                          one.second->l1, one.second->l2, nullptr);
        EXPECT_THROW(ApplyEntryTexts(texts), FloatingPointError);
        return;
    }
    const MechanismState second =
        Accepted(std::to_string(one.second->v), std::to_string(one.second->w), one.second->l1,
                 one.second->l2);
    const CurveRecognition other = RecogniseCurve(second, one.second->l1, one.second->l2);
    EXPECT_EQ(ClassKey(other.curveClass), ClassKey(one.curveClass));
    EXPECT_EQ(other.lobes, one.lobes);
    EXPECT_EQ(CurveNameText(other.name), CurveNameText(one.name));

    const CurveFacts firstFacts = FactsOf(first);
    const CurveFacts secondFacts = FactsOf(second);
    const std::vector<Point> dense = Sample(first, firstFacts.closingTurns, 40000);
    double step = 0;
    for (std::size_t k = 0; k < dense.size(); ++k)
        step = std::max(step, Distance(dense[k], dense[(k + 1) % dense.size()]));
    for (const Point& p : Sample(second, secondFacts.closingTurns, 397)) {
        double nearest = 1e300;
        for (const Point& q : dense) nearest = std::min(nearest, Distance(p, q));
        EXPECT_LE(nearest, step) << p.x << " " << p.y;
    }
}

// Cusps where the sampled speed vanishes; looped or curtate by the tangent's
// turning: in a looped lobe it turns with the term that turns faster.
TEST_P(NamedCurveTest, ClassAgreesWithTheSampledPath) {
    const NamedCase& c = GetParam();
    const MechanismState state = Accepted(c.v, c.w, c.l1, c.l2);
    const CurveFacts facts = FactsOf(state, c.l1, c.l2);
    // A miss by a hair is finer than any sampling: its cusps and loops are
    // smaller than the steps between the samples.
    if (facts.recognition.closeTo) return;
    const std::vector<Point> path = Sample(state, facts.closingTurns, 6000);
    const std::size_t n = path.size();
    std::vector<double> speed(n);
    double fastest = 0;
    for (std::size_t k = 0; k < n; ++k) {
        speed[k] = Distance(path[k], path[(k + 1) % n]);
        fastest = std::max(fastest, speed[k]);
    }
    std::int64_t stops = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (speed[k] < 0.002 * fastest && speed[k] <= speed[(k + n - 1) % n] &&
            speed[k] < speed[(k + 1) % n])
            ++stops;
    const std::string curveClass(ClassKey(facts.recognition.curveClass));
    EXPECT_EQ(stops, curveClass == "cusped" ? facts.recognition.lobes : 0);
    if (curveClass != "looped" && curveClass != "curtate") return;
    const std::int64_t g = std::llabs(std::gcd(state.v, state.w));
    const std::int64_t a = state.w / g, b = (state.w - state.v) / g;
    if (a == -b) return;  // the ellipse turns once, both terms as fast
    const bool armFaster = std::llabs(b) > a;
    const std::int64_t faster = armFaster ? b : a, slower = armFaster ? a : b;
    EXPECT_EQ(Turning(path), curveClass == "looped" ? faster : slower);
}

INSTANTIATE_TEST_SUITE_P(Entries, NamedCurveTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NamedCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

// The names as the literature states them, in the crank's terms (i = v/w,
// whole lengths so that every comparison is exact), tried on the train and
// then on its second generation: an independent route to the same names.
struct Fraction {
    std::int64_t p, q;  // q > 0, in lowest terms
};
Fraction Reduced(std::int64_t p, std::int64_t q) {
    if (q < 0) p = -p, q = -q;
    const std::int64_t g = std::gcd(std::llabs(p), q);
    return {p / g, q / g};
}

std::string ClassicName(Fraction i, std::int64_t l1, std::int64_t l2, bool roses) {
    l1 = std::llabs(l1), l2 = std::llabs(l2);
    const bool whole = i.q == 1;
    const std::int64_t n = i.p;
    if (whole && n == 1) return "circle";
    if (whole && n == 2) return l1 == l2 ? "Cardan's straight line" : "ellipse";
    if (whole && n <= -1 && l2 * (1 - n) == l1) {
        const char* names[] = {"", "cardioid", "nephroid", "", "", "ranunculoid"};
        return -n < 6 && *names[-n] ? names[-n] : "epicycloid of " + std::to_string(-n) + " cusps";
    }
    if (whole && n >= 3 && l2 * (n - 1) == l1)
        return n == 3   ? "deltoid"
               : n == 4 ? "astroid"
                        : "hypocycloid of " + std::to_string(n) + " cusps";
    if (whole && n == -1) {
        if (l2 == l1) return "limaçon trisectrix";
        if (4 * l2 <= l1) return "convex limaçon";
        if (2 * l2 < l1) return "dimpled limaçon";
        return "limaçon with an inner loop";
    }
    if (!roses || l1 != l2) return "";
    const Fraction rose = Reduced(std::llabs(i.p), std::llabs(2 * i.q - i.p));  // |i/(2 - i)|
    if (rose.q == 1 && rose.p == 3) return "trifolium";
    if (rose.q == 1 && rose.p == 2) return "quadrifolium";
    if (rose.q == 2 && rose.p == 1) return "Dürer's folium";
    return "rose r = cos(" + (rose.p == 1 ? std::string() : std::to_string(rose.p)) + "θ" +
           (rose.q == 1 ? std::string() : "/" + std::to_string(rose.q)) + ")";
}

TEST(NamedCurveRandomTest, AgreesWithTheLiteraturesConditions) {
    std::mt19937 random(20270104);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int named = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        std::int64_t v = between(-7, 7), w = between(1, 4);
        if (v == 0) continue;
        const std::int64_t l1 = between(1, 12) * (between(0, 1) ? 1 : -1);
        std::int64_t l2 = between(1, 12) * (between(0, 1) ? 1 : -1);
        if (between(0, 3) == 0) l2 = l1;   // the roses, often enough
        if (l1 < 0 && l2 == -l1) l2 = l1;  // GO's drawing scale divides by l1 + l2
        const Fraction i = Reduced(v, w);
        const Fraction second = Reduced(-i.p, i.q - i.p);  // -i/(1 - i)
        std::string expected = ClassicName(i, l1, l2, false);
        if (expected.empty() && i.p != i.q) expected = ClassicName(second, l2, l1, false);
        if (expected.empty()) expected = ClassicName(i, l1, l2, true);

        // The class from λ* = |1 - i|·|l2|/|l1|: which side loops depends on
        // whether the arm turns faster than the crank.
        const std::int64_t c = std::llabs(i.q - i.p);  // |1 - i|·q
        const std::int64_t speedArm = c * std::llabs(l2), speedCrank = i.q * std::llabs(l1);
        const char* expectedClass = i.p == i.q                             ? "translation"
                                    : speedArm == speedCrank               ? "cusped"
                                    : c == i.q                             ? "curtate"
                                    : (c > i.q) == (speedArm > speedCrank) ? "looped"
                                                                           : "curtate";
        const MechanismState state =
            Accepted(std::to_string(v), std::to_string(w), std::to_string(l1), std::to_string(l2));
        const CurveRecognition r = RecogniseCurve(state, std::to_string(l1), std::to_string(l2));
        const std::string entries = std::to_string(v) + " " + std::to_string(w) + " " +
                                    std::to_string(l1) + " " + std::to_string(l2);
        EXPECT_EQ(CurveNameText(r.name), expected) << entries;
        EXPECT_EQ(ClassKey(r.curveClass), expectedClass) << entries;
        EXPECT_EQ(r.lobes, i.p == i.q ? 0 : std::llabs(i.p)) << entries;
        named += !expected.empty();
    }
    EXPECT_GT(named, 500);
}

TEST(ExactDecimalTest, ComparesTheTypedValues) {
    const auto exact = [](const char* text) { return *ParseExactDecimal(text); };
    EXPECT_EQ(CompareScaled(exact("0.1"), 3, exact("0.3"), 1), 0);
    EXPECT_EQ(CompareScaled(exact("  -26.6667"), 3, exact("80"), 1), 1);
    EXPECT_EQ(CompareScaled(exact("2.5e2"), 1, exact("250.000"), 1), 0);
    EXPECT_EQ(CompareScaled(exact("1e-400"), 1, exact("1e-401"), 10), 0);
    EXPECT_EQ(CompareScaled(exact("1e4000"), 1, exact("9e3999"), 1), 1);
    EXPECT_EQ(CompareScaled(exact("1e900000000"), 1, exact("1"), 1), 1);
    EXPECT_FALSE(ParseExactDecimal("1e"));
    EXPECT_FALSE(ParseExactDecimal("-"));
    EXPECT_FALSE(ParseExactDecimal("3x"));
}

}  // namespace
}  // namespace zirkota
