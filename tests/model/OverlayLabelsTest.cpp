#include "model/OverlayLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"
#include "canvas/LayeredPicture.h"
#include "model/Constructions.h"
#include "model/DrawingArea.h"
#include "model/FrameDrawing.h"
#include "model/Kinematics.h"
#include "model/PixelFont.h"
#include "model/SignificantText.h"
#include "model/constructions/Pole.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::Only;

ViewOptions All() {
    ViewOptions all;
    for (ViewOption option : kAllViewOptions) all.Set(option, true);
    return all;
}

bool Overlap(const PictureText& a, const PictureText& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Entries where the points crowd (a large planet, a tiny crank, a tiny arm,
// the direct mesh, cusps, a far instant centre) at angles round the turn:
// every label inside the picture off the bevel, beside its point or joined
// to it, covering no other label and no other named point.
TEST(OverlayLabels, LabelsStandApartBesideTheirPoints) {
    const struct {
        int v, w;
        double l1, l2;
    } entries[] = {{1, 8, 100, 5},  {-12, 1, 5, 100}, {3, 1, 1, 100},
                   {-1, 1, 80, 20}, {-5, 1, 60, 10},  {5, 4, 80, 60}};
    for (const auto& e : entries) {
        for (int k = 0; k < 12; ++k) {
            const double phi = 0.5236 * k;
            SCOPED_TRACE(std::to_string(e.v) + " " + std::to_string(e.w) + " " +
                         std::to_string(e.l1) + " " + std::to_string(e.l2) + " at " +
                         std::to_string(phi));
            const MechanismState state = AcceptedState(e.v, e.w, e.l1, e.l2, phi);
            const OverlayLabels labels = ViewOverlayLabels(state, phi, All());
            ASSERT_GE(labels.letters.size(), 3u);  // O, C and T at least
            for (std::size_t a = 0; a < labels.letters.size(); ++a) {
                const PictureText& label = labels.letters[a];
                SCOPED_TRACE(label.text);
                EXPECT_GE(label.left, 3);
                EXPECT_GE(label.top, 3);
                EXPECT_LE(label.right, kPictureWidth - 3);
                EXPECT_LE(label.bottom, kPictureHeight - 3);
                const double dx = std::max({label.left - static_cast<double>(label.anchor.x), 0.0,
                                            static_cast<double>(label.anchor.x) - label.right});
                const double dy = std::max({label.top - static_cast<double>(label.anchor.y), 0.0,
                                            static_cast<double>(label.anchor.y) - label.bottom});
                EXPECT_LE(std::hypot(dx, dy), label.leader ? 200 : 16);
                for (std::size_t b = 0; b < labels.letters.size(); ++b) {
                    if (a == b) continue;
                    EXPECT_FALSE(Overlap(label, labels.letters[b])) << labels.letters[b].text;
                    // Nor does it cover another label's point.
                    const LabelPoint p = labels.letters[b].anchor;
                    EXPECT_FALSE(p.x >= label.left && p.x < label.right && p.y >= label.top &&
                                 p.y < label.bottom)
                        << "covers the point of " << labels.letters[b].text;
                }
            }
        }
    }
}

// At a cusp the tracer is the instant centre: one label for both.
TEST(OverlayLabels, CoincidingPointsShareOneLabel) {
    const double cusp = std::acos(-1.0) / 5;  // -5 1 60 10: the arm against the crank
    const MechanismState state = AcceptedState(-5, 1, 60, 10, cusp);
    const OverlayLabels labels = ViewOverlayLabels(state, cusp, All());
    std::vector<std::string> texts;
    for (const PictureText& label : labels.letters) texts.push_back(label.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"T = P", "C", "O"}));
}

// The instant centre beyond the picture: an arrow inside the edge pointing
// at it, and its letter with the distance from the arrow's tip.
TEST(OverlayLabels, APointBeyondThePictureGetsAnArrowAtTheEdge) {
    const double phi = 0.8;
    const MechanismState state = AcceptedState(5, 4, 80, 60, phi);
    const PointKinematics point = KinematicsAt(state, phi);
    ASSERT_TRUE(point.poleX && point.poleY);
    const double px = state.centerX + *point.poleX * state.scale;
    const double py = state.centerY - *point.poleY * state.scale;
    ASSERT_FALSE(px >= 0 && px < kPictureWidth && py >= 0 && py < kPictureHeight);
    const OverlayLabels labels = ViewOverlayLabels(state, phi, Only(ViewOption::Pole));
    ASSERT_EQ(labels.arrows.size(), 1u);
    const EdgeArrow& arrow = labels.arrows[0];
    EXPECT_EQ(arrow.ink, pole::kPole);
    const double tipX = static_cast<double>(arrow.tip.x), tipY = static_cast<double>(arrow.tip.y);
    EXPECT_TRUE(tipX >= 0 && tipX < kPictureWidth && tipY >= 0 && tipY < kPictureHeight);
    EXPECT_TRUE(tipX < 12 || tipX > kPictureWidth - 12 || tipY < 12 || tipY > kPictureHeight - 12);
    // Pointing at P: the arrow's direction and the way to P agree.
    const double ax = tipX - static_cast<double>(arrow.tail.x);
    const double ay = tipY - static_cast<double>(arrow.tail.y);
    const double cosine = (ax * (px - tipX) + ay * (py - tipY)) /
                          (std::hypot(ax, ay) * std::hypot(px - tipX, py - tipY));
    EXPECT_GT(cosine, 0.999);
    const double away = std::hypot(px - tipX, py - tipY) / state.scale;
    const std::string expected = "P, " + SignificantText(away, 3) + " away";
    ASSERT_FALSE(labels.letters.empty());
    EXPECT_EQ(labels.letters.back().text, expected);
}

// In the direct mesh the centrodes are the wheels' pitch circles: dashed,
// so that the wheel shows between the dashes on the screen.
TEST(OverlayLabels, ACentrodeOnAWheelLeavesTheWheelInSight) {
    const double phi = 0.6;
    MechanismState state = AcceptedState(-1, 1, 80, 20, phi);
    LayeredPicture layers;
    EraseFrame(state, layers.Picture());
    DrawFrame(state, layers.Picture());
    DrawViewOverlay(state, phi, Only(ViewOption::Pole), layers.OverlayCanvas());
    layers.TakeChanges();
    // The sun's outline, as the picture draws it without the construction.
    int wheel = 0, black = 0, centrode = 0;
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const double r = std::hypot(x - state.centerX + 0.5, y - state.centerY + 0.5);
            if (std::abs(r - state.r1 * state.scale) > 1.5 || layers.Picture().Pixel(x, y) != 0)
                continue;
            ++wheel;
            black += layers.Shown().Pixel(x, y) == 0 ? 1 : 0;
            centrode += layers.Shown().Pixel(x, y) == Rgb(pole::kFixedCentrode) ? 1 : 0;
        }
    }
    ASSERT_GT(wheel, 300);
    EXPECT_GT(black, wheel / 4) << "the wheel is hidden";
    EXPECT_GT(centrode, wheel / 5) << "the centrode is not drawn on it";
}

// One row a colour of the constructions shown, the arrows' with their scale:
// a pixel of the velocity arrow stands for 1/perVelocity per radian.
TEST(OverlayLabels, TheLegendNamesEachColourAndTheArrowsScales) {
    const MechanismState state = AcceptedState(3, 1, 80, 20);
    const std::vector<LegendRow> rows = LegendRowsOf(state, All());
    std::size_t colours = 0;
    for (const Construction* construction : Constructions()) colours += construction->colors.size();
    ASSERT_EQ(rows.size(), colours);
    int scaled = 0;
    for (const LegendRow& row : rows) {
        const ConstructionColor* color = ConstructionColorOf(row.color);
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(row.text.rfind(std::string(text::Get(color->legend)), 0), 0u) << row.text;
        if (color->arrow == ArrowKind::None) continue;
        ++scaled;
        EXPECT_NE(row.text.find(": 1 px = "), std::string::npos) << row.text;
    }
    EXPECT_EQ(scaled, static_cast<int>(ConstructionOf(ViewOption::Velocity).colors.size()));
    // The words are in the letters' ink, a colour of neither the frame nor a construction.
    EXPECT_EQ(ConstructionColorOf(kLetterInk), nullptr);
    for (PenColor frame : {PenColor::White, PenColor::Black, PenColor::Red, PenColor::Blue})
        EXPECT_NE(kLetterInk, frame);
    // The velocity arrow is drawn half the picture's scale long per unit of
    // speed (velocity::kArrowFractionOfReach): a pixel is 2/scale per radian.
    EXPECT_EQ(rows.front().text.substr(rows.front().text.find('=') + 2),
              SignificantText(2 / state.scale, 3) + "/rad");
}

TEST(OverlayLabels, TheFontMeasuresWhatItDraws) {
    EXPECT_EQ(PixelTextWidth("T", 2), 10);
    EXPECT_EQ(PixelTextWidth("T = P", 2), 5 * 12 - 2);
    EXPECT_EQ(PixelTextWidth("T\u2080", 2), 12 + 5);
}

}  // namespace
}  // namespace zirkota
