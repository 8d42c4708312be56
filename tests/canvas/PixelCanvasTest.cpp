#include "canvas/PixelCanvas.h"

#include <gtest/gtest.h>

#include "ChangeCover.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zirkota {

// GoogleTest finds PrintTo through the namespace of its argument, and that lookup does not see
// into the unnamed namespace below, so it has to stand out here. The order of the fields is that
// of the expected lists.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

// These colours carry no alpha and are meant for comparison with Pixel(). The buffer behind
// Pixels() also holds 0xFF in the top byte, so a white pixel there is 0xFFFFFFFF.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
// Kept in 64 bits so that differences fit: kMax - kMin is 4294967295, too large for a 32-bit int.
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// The scan goes by rows from the top and from left to right within a row; expected lists must be
// written in that order.
std::vector<std::pair<int, int>> PixelsNot(const PixelCanvas& canvas, std::uint32_t color) {
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != color) found.emplace_back(x, y);
        }
    }
    return found;
}

// A line leaves out its end pixel, so it has to aim at the column just past the image to fill the
// last one. The pen stays black and its position moves, so callers set both again before they
// draw.
void FillBlack(PixelCanvas& canvas) {
    canvas.SetPenColor(PenColor::Black);
    for (int y = 0; y < canvas.Height(); ++y) {
        canvas.MoveTo(0, y);
        canvas.LineTo(canvas.Width(), y);
    }
}

TEST(PixelCanvasTest, StartsWhiteOpaqueAndClearRestoresWhiteBlackPenAndOrigin) {
    PixelCanvas canvas(40, 30);
    EXPECT_EQ(canvas.Width(), 40);
    EXPECT_EQ(canvas.Height(), 30);
    // Looks at the raw buffer because Pixel() would not show a wrong alpha.
    for (std::uint32_t p : Image(canvas)) ASSERT_EQ(p, 0xFFFFFFFFu);

    // Pen, position and pixels are all moved away from their starting values first; otherwise
    // Clear could leave one of them alone unnoticed.
    canvas.SetPenColor(PenColor::Red);
    canvas.Ellipse(2, 2, 20, 20);
    canvas.MoveTo(5, 25);
    canvas.Clear();
    EXPECT_TRUE(PixelsNot(canvas, kWhite).empty());
    canvas.LineTo(3, 0);  // from (0, 0) with the black pen
    EXPECT_EQ(PixelsNot(canvas, kWhite),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(canvas.Pixel(0, 0), kBlack);
}

TEST(PixelCanvasTest, RefusesASideOfZeroOrLessBeforeSizingAnything) {
    for (const auto& [width, height] : {std::pair{0, 30}, std::pair{40, 0}, std::pair{-1, 30},
                                        std::pair{40, std::numeric_limits<int>::min()}}) {
        // The type of the exception matters: a container asked for an impossible size throws
        // something other than invalid_argument, so this also shows that the sides are checked
        // first.
        EXPECT_THROW(PixelCanvas(width, height), std::invalid_argument) << width << " x " << height;
    }
}

TEST(PixelCanvasTest, PenColoursHaveExactRgbAndOpaqueAlpha) {
    const struct {
        PenColor color;
        std::uint32_t rgb;
    } cases[] = {{PenColor::White, 0xFFFFFF},
                 {PenColor::Black, 0x000000},
                 {PenColor::Red, 0xFF0000},
                 {PenColor::Blue, 0x0000FF}};
    for (const auto& c : cases) {
        PixelCanvas canvas(8, 4);
        FillBlack(canvas);
        // A red line goes underneath so that the black pen has something to change; black over
        // black would pass even if nothing were drawn.
        canvas.SetPenColor(PenColor::Red);
        canvas.MoveTo(0, 1);
        canvas.LineTo(8, 1);
        canvas.SetPenColor(c.color);
        canvas.MoveTo(0, 1);
        canvas.LineTo(8, 1);
        EXPECT_EQ(canvas.Pixel(3, 1), c.rgb);
        // Index 8 + 3 is column 3 of row 1 on a canvas 8 wide. The raw value shows the alpha byte
        // that Pixel() leaves out.
        EXPECT_EQ(canvas.Pixels()[8 + 3], 0xFF000000u | c.rgb);
        EXPECT_EQ(canvas.Pixel(3, 0), kBlack);  // other rows untouched
    }
}

TEST(PixelCanvasTest, LineStopsBeforeItsEndAndHugsTheIdealLine) {
    // Horizontal, vertical and diagonal lines, then shallow and steep ones, most of them in both
    // directions, since stepping and rounding can depend on the sign of a step.
    const struct {
        int x0, y0, x1, y1;
    } lines[] = {{10, 10, 30, 10}, {30, 10, 10, 10}, {10, 10, 10, 25}, {10, 25, 10, 10},
                 {5, 5, 25, 25},   {25, 5, 5, 25},   {3, 4, 30, 13},   {30, 13, 3, 4},
                 {4, 3, 13, 30},   {13, 30, 4, 3},   {2, 20, 6, 18},   {20, 2, 21, 30}};
    for (const auto& l : lines) {
        SCOPED_TRACE(testing::Message() << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1);
        PixelCanvas canvas(32, 32);
        canvas.MoveTo(l.x0, l.y0);
        canvas.LineTo(l.x1, l.y1);
        const int dx = l.x1 - l.x0;
        const int dy = l.y1 - l.y0;
        // One pixel for each step along the longer axis, the end left out: (3,4) to (30,13) moves
        // 27 across and 9 down and sets 27 pixels.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const auto drawn = PixelsNot(canvas, kWhite);
        EXPECT_EQ(static_cast<int>(drawn.size()), steps);
        EXPECT_EQ(canvas.Pixel(l.x0, l.y0), kBlack);
        EXPECT_EQ(canvas.Pixel(l.x1, l.y1), kWhite);
        for (const auto& [x, y] : drawn) {
            // Within half a pixel of the ideal line along the minor axis.
            const long cross =
                std::labs(static_cast<long>(x - l.x0) * dy - static_cast<long>(y - l.y0) * dx);
            // Dividing cross by steps gives the distance along the minor axis, so this is distance
            // <= 1/2 without fractions. From (2,20) to (6,18), pixel (3,20) has cross 2 and steps
            // 4: 4 <= 4, so a tie may go either way.
            EXPECT_LE(2 * cross, steps) << x << "," << y;
        }
        // The line ends where the next one starts.
        canvas.LineTo(l.x1 + 1, l.y1);
        // One step to the right draws just its start, which is the end pixel that was still white
        // above.
        EXPECT_EQ(canvas.Pixel(l.x1, l.y1), kBlack);
    }
}

TEST(PixelCanvasTest, LineToCurrentPositionDrawsNothingButTheNextLineStartsThere) {
    PixelCanvas canvas(40, 40);
    canvas.MoveTo(20, 20);
    canvas.LineTo(20, 20);
    EXPECT_TRUE(PixelsNot(canvas, kWhite).empty());
    canvas.MoveTo(5, 5);
    canvas.LineTo(12, 9);
    canvas.LineTo(12, 9);
    canvas.LineTo(12, 11);
    const auto drawn = PixelsNot(canvas, kWhite);
    // Seven pixels from (5,5) to (12,9), none for the repeated point, two on the way down to
    // (12,11).
    EXPECT_EQ(drawn.size(), 9u);
    EXPECT_EQ(canvas.Pixel(12, 9), kBlack);
    EXPECT_EQ(canvas.Pixel(12, 10), kBlack);
    EXPECT_EQ(canvas.Pixel(12, 11), kWhite);
}

TEST(PixelCanvasTest, OneStepLineDrawsOnlyItsStartPixel) {
    PixelCanvas canvas;
    canvas.SetPenColor(PenColor::Blue);
    canvas.MoveTo(538, 277);
    canvas.LineTo(537, 277);
    // Going left, the pixel set is the start at 538 and not the smaller column 537, so the ends
    // must not be sorted before the last one is left out.
    EXPECT_EQ(PixelsNot(canvas, kWhite), (std::vector<std::pair<int, int>>{{538, 277}}));
    EXPECT_EQ(canvas.Pixel(538, 277), 0x0000FFu);
}

// A line cut from an unbounded one: long lines reaching the 32-bit limits draw,
// inside the image, exactly the pixels of the chain of short segments between
// the lattice points of the same line, drawn unclipped on a larger canvas.
TEST(PixelCanvasTest, LinesReachingTheLimitsMatchTheUnclippedShortSegments) {
    const struct {
        int a, b;    // lattice step along the line
        int cx, cy;  // a lattice point of the line
    } cases[] = {{1, 1, 0, 0},     {-1, -1, 0, 0},    {7, 3, 315, 277}, {-7, 3, 315, 277},
                 {3, 7, 315, 277}, {3, -7, 315, 277}, {2, 1, 100, 400}, {-2, -1, 100, 400},
                 {1, -2, 500, 60}, {13, 1, 200, 300}, {1, 0, 315, 277}, {0, -1, 315, 277},
                 {5, 5, -100, 0},  {-9, 4, -20, 560}};
    // Must exceed the longest lattice step, 13. A segment that touches the image then has both
    // ends on the larger canvas and is not cut.
    constexpr int kMargin = 16;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.a << "," << c.b);
        // How far the line runs back and forth from (cx, cy) within the 32-bit range.
        std::int64_t back = kMax - kMin;
        // Both counts start at a bound no real step can exceed, and each nonzero component lowers
        // them. A zero component sets no limit, as that coordinate does not move.
        std::int64_t ahead = kMax - kMin;
        for (const auto& [d, centre] : {std::pair{c.a, c.cx}, std::pair{c.b, c.cy}}) {
            if (d > 0) {
                // The division rounds down, which keeps the end in range. For step (7,3) from
                // (315,277), x allows (315 + 2^31) / 7 = 306783423 steps back, which puts x0 at
                // kMin + 2.
                back = std::min(back, (centre - kMin) / d);
                ahead = std::min(ahead, (kMax - centre) / d);
            } else if (d < 0) {
                // With a negative component, going back raises the coordinate, so the two limits
                // change places.
                back = std::min(back, (kMax - centre) / -d);
                ahead = std::min(ahead, (centre - kMin) / -d);
            }
        }
        const std::int64_t x0 = c.cx - back * c.a;
        const std::int64_t y0 = c.cy - back * c.b;
        const std::int64_t x1 = c.cx + ahead * c.a;
        const std::int64_t y1 = c.cy + ahead * c.b;
        // Each end lies within one lattice step of a 32-bit limit.
        const std::int64_t step = std::max(std::abs(c.a), std::abs(c.b));
        for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
            // Confirms that one more lattice step would leave the 32-bit range, so the line really
            // is as long as it can be.
            ASSERT_LT(std::min({x - kMin, kMax - x, y - kMin, kMax - y}), step);
        }

        // A single call covers the whole length. For step (1,1) from the origin it spans 2^32 - 1
        // columns, a difference that does not fit in 32 bits.
        PixelCanvas clipped;
        clipped.MoveTo(static_cast<std::int32_t>(x0), static_cast<std::int32_t>(y0));
        clipped.LineTo(static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1));

        PixelCanvas whole(clipped.Width() + 2 * kMargin, clipped.Height() + 2 * kMargin);
        // Takes coordinates of the clipped image, before the margin is added, and accepts points
        // up to kMargin pixels outside it.
        const auto fits = [&](std::int64_t x, std::int64_t y) {
            return x >= -kMargin && y >= -kMargin && x < clipped.Width() + kMargin &&
                   y < clipped.Height() + kMargin;
        };
        // Every lattice step moves at least one pixel, so this many steps reach past the image.
        const std::int64_t reach = std::abs(c.cx) + std::abs(c.cy) + whole.Width() + whole.Height();
        // Segment j joins lattice points j and j + 1, so the last one starts at ahead - 1. The
        // bound by reach keeps the loop short where ahead runs into the billions.
        for (std::int64_t j = std::max(-back, -reach); j < std::min(ahead, reach); ++j) {
            const std::int64_t sx = c.cx + j * c.a;
            const std::int64_t sy = c.cy + j * c.b;
            if (!fits(sx, sy) || !fits(sx + c.a, sy + c.b)) continue;
            // Each segment leaves out its end and the next one draws it as its start, so the chain
            // has no gap.
            whole.MoveTo(static_cast<std::int32_t>(sx + kMargin),
                         static_cast<std::int32_t>(sy + kMargin));
            whole.LineTo(static_cast<std::int32_t>(sx + c.a + kMargin),
                         static_cast<std::int32_t>(sy + c.b + kMargin));
        }
        int differences = 0;
        int drawn = 0;
        for (int y = 0; y < clipped.Height(); ++y) {
            for (int x = 0; x < clipped.Width(); ++x) {
                differences += clipped.Pixel(x, y) != whole.Pixel(x + kMargin, y + kMargin);
                drawn += clipped.Pixel(x, y) == kBlack;
            }
        }
        EXPECT_EQ(differences, 0);
        // Without this, two empty images would agree and the case would prove nothing.
        EXPECT_GT(drawn, 0);
    }
}

// The figure of an ellipse pixel by pixel, straight from its rule: a pixel
// belongs to it when its centre lies in the ellipse inscribed in the box, or it
// is in a middle row, or it is a middle pixel of its row.
struct Box {
    // The corners as passed to Ellipse, in any order. The larger x and the larger y lie just
    // outside the figure.
    std::int32_t x1, y1, x2, y2;
};

bool InFigure(const Box& box, std::int64_t x, std::int64_t y) {
    // The sides can reach 2^32 - 1, so the products below can come close to 2^128.
    __extension__ typedef unsigned __int128 u128;
    const std::int64_t left = std::min(box.x1, box.x2);
    const std::int64_t right = std::max(box.x1, box.x2);
    const std::int64_t top = std::min(box.y1, box.y2);
    const std::int64_t bottom = std::max(box.y1, box.y2);
    if (x < left || x >= right || y < top || y >= bottom) return false;
    const std::uint64_t w = static_cast<std::uint64_t>(right - left);
    const std::uint64_t h = static_cast<std::uint64_t>(bottom - top);
    // Twice the distance of the pixel's centre from the box's centre, which keeps half pixels in
    // whole numbers. An odd width has one middle column with 0, an even width two with 1.
    const std::uint64_t ax = static_cast<std::uint64_t>(std::llabs(2 * x + 1 - left - right));
    const std::uint64_t ay = static_cast<std::uint64_t>(std::llabs(2 * y + 1 - top - bottom));
    // Keeps the ends of narrow figures: in a box 2 wide and 9 high the top row has ax 1 and ay 8,
    // and the test below would refuse it, 81 against 68.
    if (ax <= 1 || ay <= 1) return true;
    // This is (ax/w)^2 + (ay/h)^2 <= 1 with the divisions multiplied out. In a 4 by 4 box the
    // corner has ax = ay = 3, and 144 <= 112 fails, so it stays out. Inside the box ay is less
    // than h, so the difference does not wrap.
    return static_cast<u128>(ax) * ax * h * h <= static_cast<u128>(w) * w * (h * h - ay * ay);
}

void ExpectRuleOnBlack(const PixelCanvas& canvas, const Box& box, std::uint32_t pen) {
    int differences = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            std::uint32_t expected = kBlack;
            if (InFigure(box, x, y)) {
                // An edge pixel has at least one of its four neighbours outside the figure. The
                // neighbours are judged by the rule even beyond the image, so a clipped ellipse
                // must not get an outline along the image border.
                const bool edge = !InFigure(box, x - 1, y) || !InFigure(box, x + 1, y) ||
                                  !InFigure(box, x, y - 1) || !InFigure(box, x, y + 1);
                expected = edge ? pen : kWhite;
            }
            differences += canvas.Pixel(x, y) != expected;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(PixelCanvasTest, EllipsesFollowTheirPixelRuleWhereverTheyAreClipped) {
    const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    // Boxes inside the image, boxes cut by its sides, and boxes with corners at the 32-bit limits,
    // where sides and their squares are largest. Some are only a few pixels thick, and the last
    // misses the image altogether.
    const Box boxes[] = {{42, 4, 588, 550},
                         {311, 273, 319, 281},
                         {-100, -50, 150, 120},
                         {600, 500, 700, 600},
                         {300, -1000000, 1000300, 300},
                         {lo, lo, hi, 300},
                         {lo, 100, 400, hi},
                         {300, lo, hi, hi},
                         {10, 0, hi, 500},
                         {200, 100, 400, hi},
                         {lo, lo, hi, hi},
                         {lo, 276, hi, 279},
                         {314, lo, 317, hi},
                         {-3, -3, 5, 7},
                         {lo, lo, lo + 1000, lo + 1000}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(testing::Message()
                     << box.x1 << " " << box.y1 << " " << box.x2 << " " << box.y2);
        PixelCanvas canvas;
        // On black, the white inside can be told from pixels the ellipse did not touch.
        FillBlack(canvas);
        canvas.SetPenColor(PenColor::Red);
        canvas.Ellipse(box.x1, box.y1, box.x2, box.y2);
        ExpectRuleOnBlack(canvas, box, kRed);
    }
}

// Counts the 8-connected components of the pixels of one colour.
int Components(const PixelCanvas& canvas, std::uint32_t color) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    // A pixel is marked when it is pushed, not when it is popped, so it enters the stack at most
    // once.
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    int count = 0;
    // Pixels are numbered row by row: start % w is the column and start / w the row.
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || canvas.Pixel(start % w, start / w) != color) continue;
        ++count;
        std::vector<int> stack{start};
        seen[start] = 1;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p % w + dx;
                    const int y = p / w + dy;
                    // Must come before the index is formed: column -1 would otherwise name the
                    // last pixel of the row above.
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    const int q = y * w + x;
                    if (!seen[q] && canvas.Pixel(x, y) == color) {
                        seen[q] = 1;
                        stack.push_back(q);
                    }
                }
            }
        }
    }
    return count;
}

// Whether a 4-connected walk from the corner (0, 0) over pixels that are not
// `wall` reaches a pixel of colour `target`.
bool Leaks(const PixelCanvas& canvas, std::uint32_t wall, std::uint32_t target) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    // The corner itself is not compared with the wall, so the caller has to keep the shape away
    // from it.
    seen[0] = 1;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (canvas.Pixel(x, y) == target) return true;
        // Only straight steps, because outline pixels may touch just at their corners. A diagonal
        // step would slip through such a closed outline.
        const std::pair<int, int> next[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            if (seen[ny * w + nx] || canvas.Pixel(nx, ny) == wall) continue;
            seen[ny * w + nx] = 1;
            stack.emplace_back(nx, ny);
        }
    }
    return false;
}

TEST(PixelCanvasTest, EllipseCoversItsBoxAndDrawsAClosedSymmetricOutlineOverWhite) {
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 6}, {2, 2},  {2, 9},  {5, 2},   {3, 3},   {4, 4},   {8, 8},
                 {5, 8}, {9, 7}, {4, 60}, {60, 4}, {100, 3}, {71, 72}, {17, 40}, {546, 546}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        constexpr int kLeft = 3;
        constexpr int kTop = 2;
        // With the box at (3, 2) this leaves three columns on its left, four on its right, two
        // rows above and four below, so a walk from the corner can go all the way round.
        PixelCanvas canvas(s.w + 7, s.h + 6);
        FillBlack(canvas);
        canvas.SetPenColor(PenColor::Red);
        canvas.Ellipse(kLeft, kTop, kLeft + s.w, kTop + s.h);
        const int right = kLeft + s.w - 1;
        const int bottom = kTop + s.h - 1;

        bool reaches[4] = {false, false, false, false};  // left, right, top, bottom
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                const std::uint32_t p = canvas.Pixel(x, y);
                const bool inBox = x >= kLeft && x <= right && y >= kTop && y <= bottom;
                if (!inBox) {
                    ASSERT_EQ(p, kBlack) << x << "," << y;
                    continue;
                }
                // kLeft + right - x is the mirrored column: for a width of 5 the columns 3 to 7
                // map to 7 to 3.
                ASSERT_EQ(p, canvas.Pixel(kLeft + right - x, y)) << x << "," << y;
                ASSERT_EQ(p, canvas.Pixel(x, kTop + bottom - y)) << x << "," << y;
                if (p != kRed) continue;
                reaches[0] |= x == kLeft;
                reaches[1] |= x == right;
                reaches[2] |= y == kTop;
                reaches[3] |= y == bottom;
            }
        }
        // The outline has to touch all four sides of the box, so a figure drawn one pixel too
        // small fails here.
        EXPECT_TRUE(reaches[0] && reaches[1] && reaches[2] && reaches[3]);
        EXPECT_EQ(Components(canvas, kRed), 1);
        // With a side of one or two pixels, each pixel has a neighbour outside, so the figure is
        // all outline. From 3 by 3 on, the middle pixel is white.
        const bool thin = s.w <= 2 || s.h <= 2;
        EXPECT_EQ(canvas.Pixel(kLeft + s.w / 2, kTop + s.h / 2), thin ? kRed : kWhite);
        // The walk starts on the black ground with the red outline as its wall. Reaching a white
        // pixel would mean that the outline has a gap.
        EXPECT_FALSE(Leaks(canvas, kRed, kWhite));
    }
}

TEST(PixelCanvasTest, EmptyBoxDrawsNothing) {
    // No width, no height, and neither. Zero must draw nothing, while a side of 1 in the sizes
    // above already draws.
    const Box boxes[] = {{10, 10, 10, 30}, {10, 10, 30, 10}, {5, 5, 5, 5}};
    for (const Box& box : boxes) {
        PixelCanvas canvas(40, 40);
        canvas.Ellipse(box.x1, box.y1, box.x2, box.y2);
        EXPECT_TRUE(PixelsNot(canvas, kWhite).empty());
    }
}

TEST(PixelCanvasTest, EllipseCornersInAnyOrderDrawTheSamePixels) {
    const Box boxes[] = {{422, 384, 208, 170}, {564, 241, 493, 313}, {533, 273, 525, 281},
                         {-30, 500, 40, 600},  {10, 10, 12, 40},     {600, 20, 650, 27}};
    for (const Box& box : boxes) {
        PixelCanvas reference;
        // The reference gets its corners sorted. Swapping must not move the excluded side: 422 and
        // 208 cover columns 208 to 421 in either order.
        reference.Ellipse(std::min(box.x1, box.x2), std::min(box.y1, box.y2),
                          std::max(box.x1, box.x2), std::max(box.y1, box.y2));
        const Box orders[] = {{box.x1, box.y1, box.x2, box.y2},
                              {box.x2, box.y1, box.x1, box.y2},
                              {box.x1, box.y2, box.x2, box.y1},
                              {box.x2, box.y2, box.x1, box.y1}};
        for (const Box& order : orders) {
            PixelCanvas canvas;
            canvas.Ellipse(order.x1, order.y1, order.x2, order.y2);
            EXPECT_EQ(Image(canvas), Image(reference));
        }
    }
}

TEST(PixelCanvasTest, EllipseFillsOverEarlierDrawingAndKeepsThePenPosition) {
    PixelCanvas canvas(60, 60);
    canvas.MoveTo(0, 30);
    canvas.LineTo(60, 30);
    canvas.MoveTo(30, 0);
    canvas.LineTo(30, 60);
    // The position is set before the ellipse and used only after it, by the line to (8, 50).
    canvas.MoveTo(5, 50);
    canvas.SetPenColor(PenColor::Red);
    canvas.Ellipse(20, 20, 41, 41);
    // The box covers columns and rows 20 to 40. The crossing lines are gone inside, the top of the
    // outline is at (30, 20), and the vertical line survives just above it.
    EXPECT_EQ(canvas.Pixel(30, 30), kWhite);
    EXPECT_EQ(canvas.Pixel(30, 21), kWhite);
    EXPECT_EQ(canvas.Pixel(30, 20), kRed);
    EXPECT_EQ(canvas.Pixel(30, 19), kBlack);
    canvas.LineTo(8, 50);
    // The line starts at (5, 50), where the pen stood before the ellipse, and has the red pen.
    EXPECT_EQ(canvas.Pixel(5, 50), kRed);
    EXPECT_EQ(canvas.Pixel(7, 50), kRed);
}

}  // namespace
}  // namespace zirkota
