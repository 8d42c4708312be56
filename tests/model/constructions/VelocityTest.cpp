#include "model/constructions/Velocity.h"

#include <gtest/gtest.h>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"
#include "model/FrameDrawing.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::DrawnAlone;
using test_support::Pens;

// Where the frame at the same angle draws the tracer's marker: its box's centre.
CanvasCall TracerMarker(MechanismState state) {
    RecordingCanvas frame;
    DrawFrame(state, frame);
    // The frame draws the planet's and the tracer's markers after the arm, in that order.
    std::vector<CanvasCall> markers;
    for (const CanvasCall& call : frame.Calls())
        if (call.kind == CanvasCall::Kind::Ellipse && call.c - call.a == -8)
            markers.push_back(call);
    return markers.at(1);
}

// The velocity arrow starts at the tracer the frame draws, and points along
// the path: at phi = 0 of the defaults the tracer moves straight up.
TEST(VelocityConstruction, TheVelocityArrowStartsAtTheDrawnTracer) {
    for (double phi : {0.0, 0.7, 2.5}) {
        SCOPED_TRACE(phi);
        MechanismState state = AcceptedState(3, 1, 80, 20, phi);
        const RecordingCanvas canvas = DrawnAlone(state, phi, ViewOption::Velocity);
        ASSERT_GE(canvas.Calls().size(), 3u);
        const CanvasCall& start = canvas.Calls()[1];
        ASSERT_EQ(start.kind, CanvasCall::Kind::MoveTo);
        const CanvasCall marker = TracerMarker(state);
        EXPECT_EQ(start.a, (marker.a + marker.c) / 2);
        EXPECT_EQ(start.b, (marker.b + marker.d) / 2);
        if (phi == 0.0) {
            const CanvasCall& tip = canvas.Calls()[2];
            EXPECT_EQ(tip.a, start.a);
            EXPECT_LT(tip.b, start.b);  // up the screen
        }
    }
}

TEST(VelocityConstruction, DrawsTheVelocitiesThenTheAccelerationsEachPointInItsColour) {
    EXPECT_EQ(Pens(DrawnAlone(AcceptedState(3, 1, 80, 20), 0.5, ViewOption::Velocity)),
              (std::vector<PenColor>{velocity::kVelocity, velocity::kPlanetVelocity,
                                     velocity::kAcceleration, velocity::kPlanetAcceleration}));
}

// The scales the figures share: the greatest speed, |l1| + |m·l2| per radian,
// half the reach long; the greatest acceleration, |l1| + m²·|l2|, too.
TEST(VelocityConstruction, TheArrowScalesMakeTheGreatestValuesHalfTheReach) {
    const MechanismState state = AcceptedState(3, 1, 80, 20);  // m = -2: reach 120, top 160
    const auto scales = velocity::ArrowScalesOf(state, 1);
    ASSERT_TRUE(scales.has_value());
    EXPECT_EQ(static_cast<double>(scales->perVelocity * 120), 60.0);
    EXPECT_EQ(static_cast<double>(scales->perAcceleration * 160), 60.0);
    EXPECT_EQ(static_cast<double>(velocity::ArrowScalesOf(state, 4)->perVelocity), 2.0);
}

}  // namespace
}  // namespace zirkota
