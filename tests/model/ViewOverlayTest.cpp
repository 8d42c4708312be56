#include "model/ViewOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AcceptedState.h"
#include "canvas/RecordingCanvas.h"
#include "model/FrameDrawing.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;

ViewOptions Only(ViewOption option) {
    ViewOptions options;
    options.Set(option, true);
    return options;
}

// The pens the overlay takes, in order.
std::vector<PenColor> Pens(const RecordingCanvas& canvas) {
    std::vector<PenColor> pens;
    for (const CanvasCall& call : canvas.Calls())
        if (call.kind == CanvasCall::Kind::Pen) pens.push_back(call.color);
    return pens;
}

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

TEST(ViewOverlay, NoOptionDrawsNothing) {
    RecordingCanvas canvas;
    DrawViewOverlay(AcceptedState(3, 1, 80, 20), 1.0, ViewOptions{}, canvas);
    EXPECT_TRUE(canvas.Calls().empty());
}

// The velocity arrow starts at the tracer the frame draws, and points along
// the path: at phi = 0 of the defaults the tracer moves straight up.
TEST(ViewOverlay, TheVelocityArrowStartsAtTheDrawnTracer) {
    for (double phi : {0.0, 0.7, 2.5}) {
        SCOPED_TRACE(phi);
        MechanismState state = AcceptedState(3, 1, 80, 20, phi);
        RecordingCanvas canvas;
        DrawViewOverlay(state, phi, Only(ViewOption::Velocity), canvas);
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

// What is left out where the mechanism leaves it undefined.
TEST(ViewOverlay, LeavesOutWhatTheMechanismDoesNotDefine) {
    struct Case {
        const char* what;
        MechanismState state;
        double phi;
        ViewOption option;
        std::vector<PenColor> pens;
    };
    const Case cases[] = {
        {"a translation has no instant centre",
         AcceptedState(1, 1, 80, 20),
         0.5,
         ViewOption::Pole,
         {}},
        {"the defaults have both centrodes",
         AcceptedState(3, 1, 80, 20),
         0.5,
         ViewOption::Pole,
         {PenColor::FixedCentrode, PenColor::Pole}},
        {"a cusp has no osculating circle",
         AcceptedState(3, 1, 80, 40),
         0.0,
         ViewOption::Curvature,
         {PenColor::InflectionCircle}},
        {"away from the cusp it has",
         AcceptedState(3, 1, 80, 40),
         0.5,
         ViewOption::Curvature,
         {PenColor::Curvature, PenColor::InflectionCircle}},
        {"the arrows",
         AcceptedState(3, 1, 80, 20),
         0.5,
         ViewOption::Velocity,
         {PenColor::Velocity, PenColor::Acceleration}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas canvas;
        DrawViewOverlay(c.state, c.phi, Only(c.option), canvas);
        EXPECT_EQ(Pens(canvas), c.pens);
    }
}

}  // namespace
}  // namespace zirkota
