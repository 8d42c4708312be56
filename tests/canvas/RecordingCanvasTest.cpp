/*
 * Drives a recording canvas through a fixed series of calls and checks both views of the result,
 * the list of call records and the text with one line per call. Clearing must empty both.
 */
#include "canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>

namespace zirkota {
namespace {

TEST(RecordingCanvasTest, RecordsEveryCallWithItsArgumentsAndText) {
    // The 32-bit limits show that coordinates are neither clamped nor wrapped, in the records or
    // in the text.
    const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    RecordingCanvas canvas;
    canvas.SetPenColor(PenColor::White);
    canvas.Ellipse(42, 4, 588, 550);
    canvas.SetPenColor(PenColor::Black);
    canvas.Ellipse(422, 384, 208, 170);
    canvas.MoveTo(315, 277);
    canvas.SetPenColor(PenColor::Red);
    canvas.LineTo(-7, hi);
    canvas.SetPenColor(PenColor::Blue);
    canvas.MoveTo(lo, 0);

    using K = CanvasCall::Kind;
    // Only Pen records carry the chosen colour. The first ellipse follows a switch to white yet is
    // expected with Black, so the pen in force must be found from the preceding Pen record.
    const std::vector<CanvasCall> expected = {
        {K::Pen, PenColor::White},
        {K::Ellipse, PenColor::Black, 42, 4, 588, 550},
        {K::Pen, PenColor::Black},
        {K::Ellipse, PenColor::Black, 422, 384, 208, 170},
        {K::MoveTo, PenColor::Black, 315, 277},
        {K::Pen, PenColor::Red},
        {K::LineTo, PenColor::Black, -7, hi},
        {K::Pen, PenColor::Blue},
        {K::MoveTo, PenColor::Black, lo, 0},
    };
    EXPECT_EQ(canvas.Calls(), expected);
    EXPECT_EQ(canvas.Text(),
              "pen white\n"
              "ellipse 42 4 588 550\n"
              "pen black\n"
              "ellipse 422 384 208 170\n"
              "moveto 315 277\n"
              "pen red\n"
              "lineto -7 2147483647\n"
              "pen blue\n"
              "moveto -2147483648 0\n");

    canvas.Clear();
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Text(), "");
}

}  // namespace
}  // namespace zirkota
