// The map's regions against the path itself, sampled at a grid of ratios and
// lengths: loops where the tangent turns with the faster term, inflection
// points where the sampled curvature changes sign.
#include "outputs/FamilyMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "SampledPath.h"
#include "outputs/CurveFacts.h"

namespace zirkota {
namespace {

using namespace testing_render;

// Sign changes of the turn between successive edges of the closed polygon.
int CurvatureSignChanges(const std::vector<Point>& p) {
    const std::size_t n = p.size();
    std::vector<int> signs;
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = p[k], b = p[(k + 1) % n], c = p[(k + 2) % n];
        const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        signs.push_back(turn > 0 ? 1 : turn < 0 ? -1 : 0);
    }
    int changes = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (signs[k] * signs[(k + 1) % n] < 0) ++changes;
    return changes;
}

TEST(FamilyMapRegionsTest, AgreeWithTheSampledPathsAtAGrid) {
    const std::pair<int, int> ratios[] = {{-5, 1}, {-3, 1}, {-5, 2}, {-1, 1}, {-1, 2},
                                          {1, 4},  {1, 2},  {3, 4},  {3, 2},  {7, 4},
                                          {5, 2},  {3, 1},  {4, 1},  {11, 2}};
    const double lambdas[] = {0.125, 0.25, 0.4, 0.5, 0.8, 1.25, 2, 2.5, 4, 8};
    int checked = 0, looped = 0, inflected = 0;
    for (const auto& [v, w] : ratios)
        for (const double lambda : lambdas) {
            const double i = static_cast<double>(v) / w, c = 1 - i;
            // Far enough from the region's edges for a sampling to tell.
            if (std::fabs(lambda - std::fabs(c)) < 0.06 * std::fabs(c)) continue;
            const double f = std::fabs(lambda * lambda + c * c * c);
            const double g = std::fabs(c * (1 + c)) * lambda;
            if (std::fabs(f - g) < 0.06 * (f + g)) continue;

            const MechanismState state =
                Accepted(std::to_string(v), std::to_string(w), std::to_string(lambda * 10), "10");
            const CurveFacts facts = FactsOf(state);
            const std::vector<Point> path = Sample(state, facts.closingTurns, 8000);
            const bool inflections = CurvatureSignChanges(path) > 0;
            EXPECT_EQ(InflectionsAt(i, lambda), inflections) << v << "/" << w << " " << lambda;

            const std::int64_t d = std::gcd(std::abs(v), w);
            const std::int64_t a = w / d, b = (w - v) / d;
            const bool armFaster = std::llabs(b) > a;
            const bool turnsWithFaster = Turning(path) == (armFaster ? b : a);
            EXPECT_EQ(LoopedAt(i, lambda), turnsWithFaster) << v << "/" << w << " " << lambda;
            ++checked;
            looped += LoopedAt(i, lambda);
            inflected += inflections;
        }
    // On the cusp line |λ| = |1 - i| every lobe ends in a cusp: the sampled
    // speed stops |v'| times.
    for (const auto& [v, w] : ratios) {
        const std::int64_t d = std::gcd(std::abs(v), w);
        const double lambda = std::fabs(1 - static_cast<double>(v) / w);
        const MechanismState state =
            Accepted(std::to_string(v), std::to_string(w), std::to_string(lambda * 12), "12");
        const std::vector<Point> path = Sample(state, w / d, 12000);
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
        EXPECT_EQ(stops, std::abs(v) / d) << v << "/" << w;
        EXPECT_FALSE(LoopedAt(static_cast<double>(v) / w, lambda * 0.97) ==
                     LoopedAt(static_cast<double>(v) / w, lambda * 1.03))
            << "the cusp line parts the looped side from the curtate one at " << v << "/" << w;
    }

    // The grid reaches every region.
    EXPECT_GT(checked, 100);
    EXPECT_GT(looped, 20);
    EXPECT_GE(inflected, 8);
}

}  // namespace
}  // namespace zirkota
