#pragma once
// Accepted entries and the tracer as the frame drawing places it, for the
// tests that check the outputs against the path itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/MechanismState.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"

namespace zirkota::testing_render {

// The state GO leaves for entry texts it must accept.
inline MechanismState Accepted(const std::string& v, const std::string& w, const std::string& l1,
                               const std::string& l2) {
    TextEntries entries(v, w, l1, l2, nullptr);
    const AcceptedState applied = ApplyEntryTexts(entries);
    EXPECT_TRUE(applied.accepted) << v << " " << w << " " << l1 << " " << l2;
    return applied.state;
}

struct Point {
    double x, y;
};

// The tracer at crank angle `angle`, as the frame drawing places it: the arm
// at (1 - i) times the crank angle.
inline Point Tracer(const MechanismState& s, long double angle) {
    const long double arm = (1 - static_cast<long double>(s.i)) * angle;
    return {static_cast<double>(std::cos(angle) * s.l1 + std::cos(arm) * s.l2),
            static_cast<double>(std::sin(angle) * s.l1 + std::sin(arm) * s.l2)};
}

inline double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// `count` points over `turns` crank turns, the last one equal to the first
// point of the next lap.
inline std::vector<Point> Sample(const MechanismState& s, std::int64_t turns, int count) {
    std::vector<Point> points;
    for (int k = 0; k < count; ++k)
        points.push_back(Tracer(s, 2 * 3.14159265358979323846264338327950288L *
                                       static_cast<long double>(turns) * k / count));
    return points;
}

// Whole turns of the closed polygon's edge direction.
inline long Turning(const std::vector<Point>& p) {
    const std::size_t n = p.size();
    double total = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = p[k], b = p[(k + 1) % n], c = p[(k + 2) % n];
        const double before = std::atan2(b.y - a.y, b.x - a.x);
        const double after = std::atan2(c.y - b.y, c.x - b.x);
        total += std::remainder(after - before, 2 * M_PI);
    }
    return std::lround(total / (2 * M_PI));
}

}  // namespace zirkota::testing_render
