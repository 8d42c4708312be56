// The pixel canvas skips work that cannot change a pixel; the first,
// straightforward rasteriser says what every pixel must be. Both draw the same
// calls and must agree on every pixel, for random shapes and for whole runs.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <random>

#include "AcceptedState.h"
#include "ReferencePixelCanvas.h"
#include "arithmetic/ExtendedMath.h"
#include "canvas/PixelCanvas.h"
#include "model/DrawingArea.h"
#include "model/FrameDrawing.h"

namespace zirkota {
namespace {

using reference::ReferencePixelCanvas;

// Draws every call on both canvases.
struct CanvasPair final : Canvas {
    CanvasPair(int width, int height) : fast(width, height), plain(width, height) {}
    void SetPenColor(PenColor color) override {
        fast.SetPenColor(color);
        plain.SetPenColor(color);
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        fast.Ellipse(x1, y1, x2, y2);
        plain.Ellipse(x1, y1, x2, y2);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override {
        fast.MoveTo(x, y);
        plain.MoveTo(x, y);
    }
    void LineTo(std::int32_t x, std::int32_t y) override {
        fast.LineTo(x, y);
        plain.LineTo(x, y);
    }
    bool Same() const {
        const std::size_t bytes = static_cast<std::size_t>(fast.Width()) *
                                  static_cast<std::size_t>(fast.Height()) * sizeof(std::uint32_t);
        return std::memcmp(fast.Pixels(), plain.Pixels(), bytes) == 0;
    }
    PixelCanvas fast;
    ReferencePixelCanvas plain;
};

struct RandomShapes {
    int width, height;
    std::int32_t reach;  // coordinates lie in -reach .. size + reach
    int calls, compareEvery;
};

void PrintTo(const RandomShapes& c, std::ostream* out) {
    *out << c.width << 'x' << c.height << ", " << c.calls << " calls";
}

class PixelCanvasEquivalenceTest : public ::testing::TestWithParam<RandomShapes> {};

// Mostly white pens, as the erase disc and the wheel interiors are, so that
// white drawn over white, over colour and over half-coloured areas all occur.
TEST_P(PixelCanvasEquivalenceTest, RandomCallsSetTheSamePixels) {
    const RandomShapes p = GetParam();
    CanvasPair canvases(p.width, p.height);
    std::mt19937 random(20240611u + static_cast<unsigned>(p.width));
    const auto coordinate = [&](int size) {
        if (random() % 50 == 0) {  // now and then the ends of the 32-bit range
            return random() % 2 ? std::numeric_limits<std::int32_t>::max()
                                : std::numeric_limits<std::int32_t>::min();
        }
        return std::uniform_int_distribution<std::int32_t>(-p.reach, size + p.reach)(random);
    };
    constexpr PenColor kPens[] = {PenColor::White, PenColor::White, PenColor::White,
                                  PenColor::Black, PenColor::Red,   PenColor::Blue};
    for (int call = 1; call <= p.calls; ++call) {
        switch (random() % 8) {
            case 0:
                canvases.SetPenColor(kPens[random() % 6]);
                break;
            case 1:
            case 2:
            case 3:
                canvases.Ellipse(coordinate(p.width), coordinate(p.height), coordinate(p.width),
                                 coordinate(p.height));
                break;
            case 4:
                canvases.MoveTo(coordinate(p.width), coordinate(p.height));
                break;
            case 5:
                if (random() % 20 == 0) {
                    canvases.fast.Clear();
                    canvases.plain.Clear();
                    break;
                }
                [[fallthrough]];
            default:
                canvases.LineTo(coordinate(p.width), coordinate(p.height));
                break;
        }
        if (call % p.compareEvery == 0) {
            ASSERT_TRUE(canvases.Same()) << "after call " << call;
        }
    }
    ASSERT_TRUE(canvases.Same());
}

INSTANTIATE_TEST_SUITE_P(Shapes, PixelCanvasEquivalenceTest,
                         ::testing::Values(RandomShapes{1, 1, 3, 3000, 1},
                                           RandomShapes{17, 5, 20, 20000, 1},
                                           RandomShapes{67, 41, 40, 20000, 1},
                                           RandomShapes{633, 553, 300, 3000, 10}));

using test_support::AcceptedState;

// Whole runs as the window draws them, every frame compared.
TEST(PixelCanvasEquivalence, WholeRunsSetTheSamePixelsFrameByFrame) {
    const struct {
        int v, w;
        double l1, l2;
    } sets[] = {{3, 1, 80, 20},    {-3, 1, 80, 20},         {-1, 4, 80, 10},
                {7, 1000, 80, 20}, {3, 2147483647, 80, 20}, {-5, 7, 1e-300, 3e-300}};
    for (const auto& e : sets) {
        CanvasPair canvases(kPictureWidth, kPictureHeight);
        MechanismState s = AcceptedState(e.v, e.w, e.l1, e.l2);
        PathCache cache;
        for (int frame = 0; frame <= 300; ++frame) {
            EraseFrame(s, canvases);
            DrawFrame(s, canvases, cache);
            ASSERT_TRUE(canvases.Same()) << e.v << "/" << e.w << " frame " << frame;
            s.phi = StoreDouble(Extended{s.phi} + s.phiStep);
        }
    }
}

}  // namespace
}  // namespace zirkota
