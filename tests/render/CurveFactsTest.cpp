// The facts of a path, derived from the mechanism, checked against the path
// itself sampled with the frame drawing's formula.
#include "outputs/CurveFacts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SampledPath.h"

namespace zirkota {
namespace {

using namespace testing_render;

// Proper crossings of the closed polygon's non-adjacent edges.
int Crossings(const std::vector<Point>& p) {
    const std::size_t n = p.size();
    auto cross = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = p[i], b = p[(i + 1) % n];
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge meets the first
            const Point c = p[j], d = p[(j + 1) % n];
            const double d1 = cross(c, d, a), d2 = cross(c, d, b);
            const double d3 = cross(a, b, c), d4 = cross(a, b, d);
            if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
                d4 != 0)
                ++count;
        }
    }
    return count;
}

struct FactsCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    std::int64_t ratioV, ratioW;
    int trainMode;
    bool retraces;
    std::int64_t cusps, loops;
    bool throughPivot;
    // The path's self-crossings are its loops, one each: the slower motion
    // goes round the pivot once and the loops do not overlap.
    bool loopsAreCrossings;
};

void PrintTo(const FactsCase& c, std::ostream* out) {
    *out << c.v << ' ' << c.w << ' ' << c.l1 << ' ' << c.l2;
}

const FactsCase kCases[] = {
    // the window's defaults: a rounded triangle around the pivot
    {"3", "1", "80", "20", 3, 1, 2, false, 0, 0, false, true},
    // |l1| = |1 - i|·|l2|: the deltoid, three cusps
    {"3", "1", "40", "20", 3, 1, 2, false, 3, 0, false, false},
    // a longer arm: each cusp opens into a loop
    {"3", "1", "30", "20", 3, 1, 2, false, 0, 3, false, true},
    {"3", "1", "80", "-20", 3, 1, 2, false, 0, 0, false, true},
    // i = -1: a limaçon, without and with its inner loop, and the cardioid
    {"-1", "1", "80", "20", -1, 1, 1, false, 0, 0, false, true},
    {"-1", "1", "30", "20", -1, 1, 1, false, 0, 1, false, true},
    {"-1", "1", "40", "20", -1, 1, 1, false, 1, 0, false, false},
    // the external pair's defaults: an epicycloid with three cusps
    {"-3", "1", "80", "20", -3, 1, 1, false, 3, 0, false, false},
    // i = 1: the arm keeps its direction and the path is a circle of radius
    // l1 around (l2, 0), through the pivot when |l1| = |l2|
    {"1", "1", "80", "20", 1, 1, 2, false, 0, 0, false, true},
    {"1", "1", "20", "-20", 1, 1, 2, false, 0, 0, true, false},
    // 2/2 is 1/1: closed after one turn, the second goes over it again
    {"2", "2", "80", "20", 1, 1, 2, true, 0, 0, false, true},
    // 1/2: two turns to close, the crank outruns the slower arm: one loop
    {"1", "2", "80", "40", 1, 2, 2, false, 0, 1, false, true},
    // -1/2: the crank carries the tracer twice round the pivot, which
    // crosses the path once; the faster arm adds one small loop
    {"-2", "4", "20", "18", -1, 2, 1, true, 0, 1, false, false},
    // i = 2: ellipses, and a straight stroke through the pivot whose two
    // ends are cusps
    {"4", "2", "80", "20", 2, 1, 2, true, 0, 0, false, true},
    {"2", "1", "50", "50", 2, 1, 2, false, 2, 0, true, false},
    // decimal lengths that are equal only up to rounding: the nephroid
    {"-2", "1", "0.3", "0.1", -2, 1, 1, false, 2, 0, false, false},
    // a rosette: the arm carries the tracer round the pivot four times
    {"1", "5", "10", "80", 1, 5, 2, false, 0, 0, false, false},
};

class CurveFactsTest : public testing::TestWithParam<FactsCase> {};

TEST_P(CurveFactsTest, DerivesTheFactsOfThePath) {
    const FactsCase& c = GetParam();
    const MechanismState state = Accepted(c.v, c.w, c.l1, c.l2);
    const CurveFacts facts = FactsOf(state);
    EXPECT_EQ(facts.ratioV, c.ratioV);
    EXPECT_EQ(facts.ratioW, c.ratioW);
    EXPECT_EQ(facts.trainMode, c.trainMode);
    EXPECT_EQ(facts.r1, state.r1);
    EXPECT_EQ(facts.r2, state.r2);
    EXPECT_EQ(facts.closingTurns, c.ratioW);
    EXPECT_EQ(facts.retraces, c.retraces);
    EXPECT_EQ(facts.cusps, c.cusps);
    EXPECT_EQ(facts.prolateLoops, c.loops);
    EXPECT_EQ(facts.throughPivot, c.throughPivot);
}

TEST_P(CurveFactsTest, AgreesWithTheSampledPath) {
    const FactsCase& c = GetParam();
    const MechanismState state = Accepted(c.v, c.w, c.l1, c.l2);
    const CurveFacts facts = FactsOf(state);
    const double reach = std::fabs(state.l1) + std::fabs(state.l2);
    const Point start = Tracer(state, 0);

    // The path is back at its start after closingTurns crank turns, and at no
    // whole turn before; a run's w turns go round it w / closingTurns times.
    constexpr long double kTurn = 2 * 3.14159265358979323846264338327950288L;
    EXPECT_LT(Distance(Tracer(state, kTurn * facts.closingTurns), start), 1e-9 * reach);
    for (std::int64_t turn = 1; turn < facts.closingTurns; ++turn)
        EXPECT_GT(Distance(Tracer(state, kTurn * turn), start), 1e-3 * reach) << turn;
    EXPECT_EQ(state.w % facts.closingTurns, 0);
    EXPECT_EQ(facts.retraces, state.w / facts.closingTurns > 1);

    const std::vector<Point> path = Sample(state, facts.closingTurns, 4000);
    // Cusps: where the sampled speed drops to almost nothing.
    const std::size_t n = path.size();
    std::vector<double> speed(n);
    double fastest = 0;
    for (std::size_t k = 0; k < n; ++k) {
        speed[k] = Distance(path[k], path[(k + 1) % n]);
        fastest = std::max(fastest, speed[k]);
    }
    int stops = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double here = speed[k];
        if (here < 0.01 * fastest && here <= speed[(k + n - 1) % n] && here < speed[(k + 1) % n])
            ++stops;
    }
    EXPECT_EQ(stops, facts.cusps);

    if (facts.cusps == 0) {
        EXPECT_EQ(Turning(path), facts.turning);
    }
    if (c.loopsAreCrossings) {
        EXPECT_EQ(Crossings(path), facts.prolateLoops);
    }

    double nearest = reach;
    for (const Point& p : path) nearest = std::min(nearest, std::hypot(p.x, p.y));
    EXPECT_EQ(nearest < 0.01 * reach, facts.throughPivot) << nearest;
}

INSTANTIATE_TEST_SUITE_P(Entries, CurveFactsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FactsCase>& param) {
                             std::string name = std::string("v") + param.param.v + "w" +
                                                param.param.w + "l" + param.param.l1 + "l" +
                                                param.param.l2;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = 'm';
                                 else if (ch == '.')
                                     ch = 'p';
                             return name + "_" + std::to_string(param.index);
                         });

TEST(SameLengthTest, AllowsOnePartInABillion) {
    EXPECT_TRUE(SameLength(0.3, 3 * 0.1));
    EXPECT_TRUE(SameLength(-40, 40));
    EXPECT_TRUE(SameLength(0, 0));
    EXPECT_TRUE(SameLength(1e300L, 1e300L * (1 + 0.9e-9L)));
    EXPECT_FALSE(SameLength(1e300L, 1e300L * (1 + 1.1e-9L)));
    EXPECT_FALSE(SameLength(1, 0));
}

TEST(FactsTextTest, PrintsOneNameValueLinePerFact) {
    EXPECT_EQ(FactsText(FactsOf(Accepted("6", "2", "80", "20"))),
              "ratio 3/1\n"
              "train sun, idler and planet\n"
              "r1 40\n"
              "r2 13.333333333333334\n"
              "closing-turns 1\n"
              "retraces yes\n"
              "cusps 0\n"
              "prolate-loops 0\n"
              "self-crossings 0\n"
              "through-pivot no\n"
              "speed-min 40\n"
              "speed-max 120\n"
              "inflections 0\n"
              "instant-centre-radius 120\n"
              "fixed-centrode-radius 120\n"
              "moving-centrode-radius 40\n"
              "inflection-diameter -60\n"
              "class curtate\n"
              "lobes 3\n"
              "name \n"
              "second-train 3 2 20 80\n");
    const std::string external = FactsText(FactsOf(Accepted("-3", "1", "80", "20")));
    EXPECT_NE(external.find("train external pair\nr1 60\nr2 20\n"), std::string::npos);
}

TEST(FactsTextTest, KinematicFactsOfTheTrain) {
    const struct {
        const char *v, *w, *l1, *l2, *text;
    } cases[] = {
        // Equal wheels in external mesh: the pitch point 40 out, d = 20.
        {"-1", "1", "80", "20",
         "speed-min 40\nspeed-max 120\ninflections 0\ninstant-centre-radius 40\n"
         "fixed-centrode-radius 40\nmoving-centrode-radius 40\ninflection-diameter 20\n"},
        // |l1² + 8·l2²| < 6·|l1·l2|: the curvature changes sign twice.
        {"-1", "1", "30", "10",
         "speed-min 10\nspeed-max 50\ninflections 2\ninstant-centre-radius 15\n"
         "fixed-centrode-radius 15\nmoving-centrode-radius 15\ninflection-diameter 7.5\n"},
        // i = 1 translates the planet: no instant centre.
        {"2", "2", "30", "20",
         "speed-min 30\nspeed-max 30\ninflections 0\ninstant-centre-radius none\n"
         "fixed-centrode-radius none\nmoving-centrode-radius none\ninflection-diameter none\n"},
        // The deltoid stops at its cusps.
        {"3", "1", "40", "20", "speed-min 0\nspeed-max 80\ninflections 0\n"},
    };
    for (const auto& c : cases) {
        const std::string text = FactsText(FactsOf(Accepted(c.v, c.w, c.l1, c.l2)));
        EXPECT_NE(text.find(c.text), std::string::npos) << c.v << " " << c.l1 << "\n" << text;
    }
}

}  // namespace
}  // namespace zirkota
