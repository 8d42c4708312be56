#include "canvas/CallDifference.h"

#include <gtest/gtest.h>

namespace zirkota {
namespace {

using K = CanvasCall::Kind;

// A frame of a wheel, an arm and a line to the right edge, the wheel at `x`.
std::vector<CanvasCall> Frame(std::int32_t x, PenColor arm = PenColor::Red) {
    return {{K::Pen, PenColor::Black},
            {K::Ellipse, PenColor::Black, x, 100, x + 20, 120},
            {K::Pen, arm},
            {K::MoveTo, PenColor::Black, 10, 10},
            {K::LineTo, PenColor::Black, 50, 30},
            {K::LineTo, PenColor::Black, 700, 30}};
}

TEST(CallDifference, TheSameCallsDrawNothingOtherwise) {
    EXPECT_TRUE(DifferingBoxes(Frame(5), Frame(5), 2, 633, 553).empty());
}

// A moved figure counts where it was and where it is, grown by the margin;
// figures that stayed do not.
TEST(CallDifference, AMovedFigureCountsWhereItWasAndIs) {
    const std::vector<PixelRect> boxes = DifferingBoxes(Frame(5), Frame(300), 2, 633, 553);
    const std::vector<PixelRect> expected = {{3, 98, 25, 25}, {298, 98, 25, 25}};
    EXPECT_EQ(boxes, expected);
}

// Another colour, or a line from elsewhere, is drawn otherwise though the
// call itself is the same; boxes are cut to the area.
TEST(CallDifference, AColourOrAStartChangesTheFiguresAfterIt) {
    const std::vector<PixelRect> colour =
        DifferingBoxes(Frame(5), Frame(5, PenColor::Blue), 2, 633, 553);
    const std::vector<PixelRect> lines = {{8, 8, 45, 25}, {48, 28, 585, 5}};
    EXPECT_EQ(colour, lines);

    std::vector<CanvasCall> moved = Frame(5);
    moved[3] = {K::MoveTo, PenColor::Black, 12, 10};
    const std::vector<PixelRect> start = DifferingBoxes(Frame(5), moved, 0, 633, 553);
    const std::vector<PixelRect> both = {{10, 10, 41, 21}, {12, 10, 39, 21}};
    EXPECT_EQ(start, both);
}

// Past the shorter recording every figure of the longer one counts.
TEST(CallDifference, FiguresPastTheShorterRecordingCount) {
    std::vector<CanvasCall> longer = Frame(5);
    longer.push_back({K::Ellipse, PenColor::Black, 600, 500, 700, 600});
    const std::vector<PixelRect> expected = {{598, 498, 35, 55}};
    EXPECT_EQ(DifferingBoxes(Frame(5), longer, 2, 633, 553), expected);
    EXPECT_EQ(DifferingBoxes(longer, Frame(5), 2, 633, 553), expected);
}

}  // namespace
}  // namespace zirkota
