#include "canvas/SmoothOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zirkota {
namespace {

// How far the point lies from the circle of radius `r` about (cx, cy).
long double OffCircle(OutlinePoint p, long double cx, long double cy, long double r) {
    return std::abs(
        std::hypot(static_cast<long double>(p.x) - cx, static_cast<long double>(p.y) - cy) - r);
}

// A wheel's outline runs through its box's outer pixel centres: every
// chord's ends on the circle, the chords short enough to stay within a
// twentieth of a pixel of it, round the whole circle.
TEST(SmoothOutline, AWheelIsChordsOnItsCircle) {
    std::vector<OutlinePoint> points;
    EllipseOutline(100, 50, 301, 251, points);  // 201 pixels across: radius 100
    ASSERT_GT(points.size(), 100u);
    const long double cx = 200.5L, cy = 150.5L, r = 100;
    long double longest = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_LT(OffCircle(points[k], cx, cy, r), 1e-9L) << k;
        const OutlinePoint next = points[(k + 1) % points.size()];
        longest =
            std::max<long double>(longest, std::hypot(next.x - points[k].x, next.y - points[k].y));
    }
    // A chord of length c leaves the circle by c^2 / (8 r) at most.
    EXPECT_LE(longest * longest / (8 * r), 0.05L);
}

// A circle far larger than the picture: where it crosses the picture its
// chords stand on it, every point lies within the far circle's reach
// (whatever a rasteriser takes), and it takes few points, not millions.
TEST(SmoothOutline, AFarLargerCircleIsExactNearThePictureAndCutFarAway) {
    std::vector<OutlinePoint> points;
    const int left = -9700, top = 250, size = 20001;  // its top across the picture
    EllipseOutline(left, top, left + size, top + size, points);
    const long double r = (size - 1) / 2.0L, cx = left + r + 0.5L, cy = top + r + 0.5L;
    ASSERT_LT(points.size(), 5000u);
    int nearPicture = 0;
    for (const OutlinePoint p : points) {
        EXPECT_LE(std::max(std::abs(p.x), std::abs(p.y)), 2 * 4096 + 1);
        if (p.x >= 0 && p.x <= 633 && p.y >= 0 && p.y <= 553) {
            ++nearPicture;
            EXPECT_LT(OffCircle(p, cx, cy, r), 1e-6L) << p.x << ", " << p.y;
        }
    }
    // Chords of about 63 pixels leave so large a circle by a twentieth of a pixel.
    EXPECT_GE(nearPicture, 633 / 64);
}

// Boxes too thin for an inside, or empty, have no outline; the corners may
// come in either order.
TEST(SmoothOutline, ThinOrEmptyBoxesHaveNone) {
    std::vector<OutlinePoint> points{{1, 1}};
    for (const auto& [x1, y1, x2, y2] :
         {std::array{10, 10, 12, 40}, std::array{10, 10, 40, 12}, std::array{10, 10, 10, 40}}) {
        EllipseOutline(x1, y1, x2, y2, points);
        EXPECT_TRUE(points.empty()) << x1 << " " << y1 << " " << x2 << " " << y2;
    }
    std::vector<OutlinePoint> reversed;
    EllipseOutline(40, 40, 10, 10, reversed);
    EllipseOutline(10, 10, 40, 40, points);
    ASSERT_EQ(points.size(), reversed.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(points[k].x, reversed[k].x);
        EXPECT_EQ(points[k].y, reversed[k].y);
    }
}

// A line is cut to the part within reach, its ends at pixel centres.
TEST(SmoothOutline, LinesAreCutToTheReach) {
    const auto inside = LineWithinReach(10, 20, 30, 40);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->from.x, 10.5);
    EXPECT_EQ(inside->to.y, 40.5);
    const auto cut = LineWithinReach(0, -100000, 0, 100000);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->from.y, -4096 + 0.5);
    EXPECT_EQ(cut->to.y, 4096 + 0.5);
    EXPECT_FALSE(LineWithinReach(-2147483647, 300, -2147483647, 600).has_value());
}

}  // namespace
}  // namespace zirkota
