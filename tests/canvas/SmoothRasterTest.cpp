// The smooth picture's rasteriser against the figures' own geometry: where
// a line's ink lies and how much of it a row or a column takes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas/SmoothRaster.h"

namespace zirkota {
namespace {

constexpr int kWidth = 633, kHeight = 553;

struct Drawing {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0xFFFFFFFFu);
    SmoothTarget::Order order = SmoothTarget::Order::ArgbWords;

    // Draws onto the pixels at one target pixel a canvas pixel, lines two wide.
    void Draw(bool fill, const std::function<void(Canvas&)>& draw) {
        SmoothRaster raster;
        raster.Begin(SmoothTarget{pixels.data(), kWidth, kHeight, kWidth, order},
                     SmoothPlacement{1, 0, 0, 2, 0, 0, kWidth, kHeight}, fill);
        draw(raster);
        raster.Finish();
    }
    std::uint32_t At(int x, int y) const { return pixels[y * kWidth + x]; }
    // How far the pixel is from white towards a pen with no red, 0 to 1.
    double Ink(int x, int y) const { return (255 - ((At(x, y) >> 16) & 0xFF)) / 255.0; }
};

// A construction's circle much larger than the picture is drawn from the
// pieces of it near the picture: across the picture its line stands where
// the circle through the pixel centres runs, two pixels wide.
TEST(SmoothRaster, ALargeOutlineRunsWhereTheCircleDoes) {
    const int left = -9700, top = 250, size = 20001;  // its top across the picture
    Drawing drawing;
    drawing.Draw(false, [&](Canvas& canvas) {
        canvas.SetPenColor(PenColor::Blue);
        canvas.Ellipse(left, top, left + size, top + size);
    });
    const double radius = (size - 1) / 2.0;
    const double cx = left + radius + 0.5, cy = top + radius + 0.5;
    for (int x = 0; x < kWidth; x += 50) {
        double ink = 0, moment = 0;
        for (int y = 0; y < kHeight; ++y) {
            ink += drawing.Ink(x, y);
            moment += drawing.Ink(x, y) * (y + 0.5);
        }
        const double dx = x + 0.5 - cx;
        const double circle = cy - std::sqrt(radius * radius - dx * dx);
        const double slope = dx / (cy - circle);
        EXPECT_NEAR(moment / ink, circle, 0.1) << "column " << x;
        EXPECT_NEAR(ink, 2 * std::sqrt(1 + slope * slope), 0.1) << "column " << x;
    }
}

// Filled, the frame's way, the inside is white where the picture shows it,
// however far the rest of the ellipse lies.
TEST(SmoothRaster, ALargeFilledEllipseIsWhiteInside) {
    Drawing drawing;
    std::fill(drawing.pixels.begin(), drawing.pixels.end(), 0xFF000000u);
    drawing.Draw(true, [](Canvas& canvas) {
        canvas.SetPenColor(PenColor::Black);
        canvas.Ellipse(-2147483000, 250, 2147483000, 2000000000);
    });
    // Across the picture the top of so wide an ellipse is all but flat.
    for (int x = 0; x < kWidth; x += 50) {
        EXPECT_EQ(drawing.At(x, 246), 0xFF000000u) << x;
        EXPECT_EQ(drawing.At(x, 256), 0xFFFFFFFFu) << x;
        EXPECT_EQ(drawing.At(x, 552), 0xFFFFFFFFu) << x;
    }
}

// The ink of each row of a line's part that shows, and where its middle lies.
void ExpectLine(const Drawing& drawing, double x0, double y0, double x1, double y1, int firstRow,
                int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
        double ink = 0, moment = 0;
        for (int x = 0; x < kWidth; ++x) {
            ink += drawing.Ink(x, y);
            moment += drawing.Ink(x, y) * (x + 0.5);
        }
        const double slope = (x1 - x0) / (y1 - y0);
        EXPECT_NEAR(moment / ink, x0 + (y + 0.5 - y0) * slope, 0.05) << "row " << y;
        EXPECT_NEAR(ink, 2 * std::sqrt(1 + slope * slope), 0.1) << "row " << y;
    }
}

// Lines join pixel centres, also from the far ends of the 32-bit range; a
// line wholly outside draws nothing.
TEST(SmoothRaster, LinesFromFarAwayRunThroughThePixelCentres) {
    Drawing drawing;
    drawing.Draw(true, [](Canvas& canvas) {
        canvas.SetPenColor(PenColor::Blue);
        canvas.MoveTo(100, -100000);
        canvas.LineTo(400, 100000);
        canvas.MoveTo(-2147483647, 300);
        canvas.LineTo(-2147483647, 600);
    });
    ExpectLine(drawing, 100.5, -99999.5, 400.5, 100000.5, 0, kHeight);
}

// A curve given by its unrounded points runs through them, not through the
// pixels they round to; its pieces join without a gap or a darker spot, as
// the one line they lie on.
TEST(SmoothRaster, UnroundedPointsMakeOneEvenLine) {
    const auto line = [](double y) { return 100 + 0.37 * (y - 40); };
    Drawing pieces, whole;
    pieces.Draw(true, [&](Canvas& canvas) {
        canvas.SetPenColor(PenColor::Blue);
        const auto to = [&](double y, bool move) {
            const ExactPoint exact{line(y), y};
            const auto x = static_cast<std::int32_t>(std::lround(exact.x));
            const auto row = static_cast<std::int32_t>(std::lround(y));
            move ? canvas.MoveToExact(x, row, exact) : canvas.LineToExact(x, row, exact);
        };
        to(40, true);
        for (double y = 40.7; y < 500; y += 0.7) to(y, false);
    });
    ExpectLine(pieces, line(40) + 0.5, 40.5, line(400) + 0.5, 400.5, 60, 480);
    whole.Draw(true, [&](Canvas& canvas) {
        canvas.SetPenColor(PenColor::Blue);
        canvas.MoveToExact(100, 40, {line(40), 40});
        canvas.LineToExact(0, 0, {line(40 + 0.7 * 656), 40 + 0.7 * 656});
    });
    int differing = 0;
    for (int y = 60; y < 480; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += std::abs(pieces.Ink(x, y) - whole.Ink(x, y)) > 2.0 / 255;
    EXPECT_EQ(differing, 0);
}

// A long run of lines (a path) of `shift`, into `pixels` of `rows` rows from
// row `firstRow` of the picture, with `raster`, which may keep its ink.
void DrawPath(SmoothRaster& raster, std::vector<std::uint32_t>& pixels, int firstRow, int rows,
              double shift) {
    std::fill(pixels.begin(), pixels.end(), 0xFFFFFFFFu);
    raster.Begin(SmoothTarget{pixels.data(), kWidth, rows, kWidth, SmoothTarget::Order::ArgbWords},
                 SmoothPlacement{1, 0, double(-firstRow), 2, 0, 0, kWidth, rows, 0, firstRow,
                                 kWidth, kHeight},
                 true);
    raster.SetPenColor(PenColor::Blue);
    raster.MoveTo(300, 270);
    for (int k = 1; k <= 200; ++k) {
        const double angle = k * 0.0314159 * 7;
        const ExactPoint exact{300 + 200 * std::cos(angle) + shift, 270 + 200 * std::sin(angle)};
        raster.LineToExact(static_cast<std::int32_t>(std::lround(exact.x)),
                           static_cast<std::int32_t>(std::lround(exact.y)), exact);
    }
    raster.Finish();
}

// The ink kept from a path is laid again as it was drawn, in a part of the
// picture too, and a path that changed is drawn anew, never the kept one.
TEST(SmoothRaster, AKeptPathShowsAsDrawnAnew) {
    SmoothRaster keeping;
    std::vector<std::uint32_t> first(kWidth * kHeight), again(kWidth * kHeight);
    DrawPath(keeping, first, 0, kHeight, 0);
    DrawPath(keeping, again, 0, kHeight, 0);
    EXPECT_TRUE(first == again);
    std::vector<std::uint32_t> band(kWidth * 100);
    DrawPath(keeping, band, 200, 100, 0);
    EXPECT_TRUE(std::equal(band.begin(), band.end(), first.begin() + 200 * kWidth));

    SmoothRaster fresh;
    std::vector<std::uint32_t> moved(kWidth * kHeight), movedFresh(kWidth * kHeight);
    DrawPath(keeping, moved, 0, kHeight, 0.25);
    DrawPath(fresh, movedFresh, 0, kHeight, 0.25);
    EXPECT_FALSE(moved == first);
    EXPECT_TRUE(moved == movedFresh);
}

// The page's image data takes its bytes as R, G, B, A.
TEST(SmoothRaster, ThePagesOrderPutsRedFirst) {
    Drawing drawing;
    drawing.order = SmoothTarget::Order::RgbaBytes;
    drawing.Draw(true, [](Canvas& canvas) {
        canvas.SetPenColor(PenColor::Red);
        canvas.MoveTo(10, 10);
        canvas.LineTo(10, 100);
    });
    EXPECT_EQ(drawing.At(10, 50), 0xFF0000FFu);
}

}  // namespace
}  // namespace zirkota
