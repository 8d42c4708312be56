#pragma once
// Accepted entries and the tracer as the frame drawing places it, for the
// tests that check the outputs against the path itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

}  // namespace zirkota::testing_render
