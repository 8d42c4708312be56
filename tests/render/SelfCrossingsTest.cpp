// The count of self-crossing points checked against the drawn path itself:
// the closed path sampled finely as a polygon, its edges intersected pairwise
// and the intersection points merged where several passes meet at one point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "SampledPath.h"
#include "outputs/CurveFacts.h"

namespace zirkota {
namespace {

using namespace testing_render;

// The closed path: crank turns until the tracer is back at its start.
std::vector<Point> ClosedPolygon(const MechanismState& s, int pointsPerTurn) {
    constexpr long double kTurn = 2 * 3.14159265358979323846264338327950288L;
    const double reach = std::fabs(s.l1) + std::fabs(s.l2);
    const Point start = Tracer(s, 0);
    int turns = 1;
    while (Distance(Tracer(s, kTurn * turns), start) > 1e-9 * reach) ++turns;
    const int count = pointsPerTurn * turns;
    std::vector<Point> points;
    for (int k = 0; k < count; ++k) points.push_back(Tracer(s, kTurn * turns * k / count));
    return points;
}

// Where segments ab and cd cross properly, if they do.
bool Intersect(Point a, Point b, Point c, Point d, Point& at) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (denominator == 0) return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / denominator;
    if (t < 0 || t >= 1 || u < 0 || u >= 1) return false;
    at = {a.x + t * rx, a.y + t * ry};
    return true;
}

// Distinct points where the polygon crosses itself: edges are bucketed in a
// grid, crossing points closer than `merge` are one point.
std::size_t PolygonCrossingPoints(const std::vector<Point>& p, double merge) {
    const std::size_t n = p.size();
    double minX = p[0].x, minY = p[0].y, longest = 0;
    for (std::size_t k = 0; k < n; ++k) {
        minX = std::min(minX, p[k].x);
        minY = std::min(minY, p[k].y);
        const Point q = p[(k + 1) % n];
        longest = std::max(longest, std::hypot(q.x - p[k].x, q.y - p[k].y));
    }
    const double cell = 2 * longest;
    std::map<std::pair<long, long>, std::vector<std::size_t>> grid;
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = p[k], b = p[(k + 1) % n];
        const long x0 = std::lround(std::floor((std::min(a.x, b.x) - minX) / cell));
        const long x1 = std::lround(std::floor((std::max(a.x, b.x) - minX) / cell));
        const long y0 = std::lround(std::floor((std::min(a.y, b.y) - minY) / cell));
        const long y1 = std::lround(std::floor((std::max(a.y, b.y) - minY) / cell));
        for (long x = x0; x <= x1; ++x)
            for (long y = y0; y <= y1; ++y) grid[{x, y}].push_back(k);
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<Point> crossings;
    for (const auto& [key, edges] : grid)
        for (std::size_t i = 0; i < edges.size(); ++i)
            for (std::size_t j = i + 1; j < edges.size(); ++j) {
                const std::size_t e = std::min(edges[i], edges[j]);
                const std::size_t f = std::max(edges[i], edges[j]);
                if (f - e <= 1 || (e == 0 && f == n - 1)) continue;  // neighbours share a point
                Point at;
                if (!Intersect(p[e], p[(e + 1) % n], p[f], p[(f + 1) % n], at)) continue;
                if (std::find(pairs.begin(), pairs.end(), std::make_pair(e, f)) != pairs.end())
                    continue;
                pairs.emplace_back(e, f);
                crossings.push_back(at);
            }
    std::vector<Point> distinct;
    for (const Point& c : crossings) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const Point& d) {
            return std::hypot(c.x - d.x, c.y - d.y) < merge;
        });
        if (!seen) distinct.push_back(c);
    }
    return distinct.size();
}

std::size_t SampledCount(const MechanismState& s) {
    const double reach = std::fabs(s.l1) + std::fabs(s.l2);
    return PolygonCrossingPoints(ClosedPolygon(s, 6000), 1e-4 * reach);
}

struct CrossingCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    std::uint64_t expected;  // counted by hand from the figure
};

void PrintTo(const CrossingCase& c, std::ostream* out) {
    *out << c.v << ' ' << c.w << ' ' << c.l1 << ' ' << c.l2;
}

const CrossingCase kCases[] = {
    {"3", "1", "80", "20", 0},   // the window's defaults: a rounded triangle
    {"3", "1", "30", "20", 3},   // three prolate loops
    {"3", "1", "40", "20", 0},   // the deltoid: cusps, no crossing
    {"3", "1", "80", "-20", 0},  // a negative arm
    // Three figures that look alike: one inner loop each, although only the
    // first has a prolate loop.
    {"1", "2", "80", "40", 1},
    {"-1", "2", "60", "20", 1},
    {"1", "3", "30", "90", 1},
    {"-1", "1", "30", "20", 1},  // the limaçon with its inner loop
    {"-1", "1", "40", "40", 1},  // through the pivot once
    {"-2", "4", "20", "18", 2},  // twice round the pivot and one small loop
    {"1", "5", "10", "80", 3},   // four times round the pivot
    {"-1", "4", "80", "10", 3},  // the crank carries it four times round
    {"4", "7", "100", "110", 20},
    {"3", "2", "50", "50", 1},   // a three-petalled rose: the pivot alone
    {"7", "5", "40", "40", 8},   // seven petals meeting at the pivot, and 7 more points
    {"1", "1", "20", "-20", 0},  // a circle through the pivot
    {"2", "1", "50", "50", 0},   // a straight stroke, traced back and forth
};

class SelfCrossingsTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(SelfCrossingsTest, MatchesTheSampledPath) {
    const CrossingCase& c = GetParam();
    const MechanismState state = Accepted(c.v, c.w, c.l1, c.l2);
    EXPECT_EQ(FactsOf(state).selfCrossings, c.expected);
    // The stroke overlaps itself everywhere; the polygon shows no points there.
    EXPECT_EQ(SampledCount(state), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, SelfCrossingsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CrossingCase>& param) {
                             std::string name = std::string("v") + param.param.v + "w" +
                                                param.param.w + "l" + param.param.l1 + "l" +
                                                param.param.l2;
                             for (char& ch : name)
                                 if (ch == '-') ch = 'm';
                             return name;
                         });

// Random small entry sets, away from touching configurations, against the
// sampled path.
TEST(SelfCrossingsRandomTest, MatchesTheSampledPath) {
    std::mt19937 random(18);
    std::uniform_int_distribution<int> pickV(-8, 8), pickW(1, 6);
    std::uniform_real_distribution<double> pickLength(-100, 100);
    int checked = 0;
    while (checked < 100) {
        const int v = pickV(random), w = pickW(random);
        const double l1 = pickLength(random), l2 = pickLength(random);
        if (v == 0 || std::fabs(l1) < 5 || std::fabs(l2) < 5) continue;
        char lengths[2][32];
        std::snprintf(lengths[0], sizeof lengths[0], "%.3f", l1);
        std::snprintf(lengths[1], sizeof lengths[1], "%.3f", l2);
        const MechanismState state =
            Accepted(std::to_string(v), std::to_string(w), lengths[0], lengths[1]);
        EXPECT_EQ(FactsOf(state).selfCrossings, SampledCount(state))
            << v << " " << w << " " << lengths[0] << " " << lengths[1];
        ++checked;
    }
}

}  // namespace
}  // namespace zirkota
