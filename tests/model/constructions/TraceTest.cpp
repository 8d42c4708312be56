#include "model/constructions/Trace.h"

#include <gtest/gtest.h>

#include <vector>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"
#include "model/FrameDrawing.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::DrawnAlone;
using test_support::Pens;

using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The points a drawing's lines go through: where the first starts, then
// where each ends.
Points LinePoints(const RecordingCanvas& canvas) {
    Points points;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.kind == CanvasCall::Kind::MoveTo && points.empty())
            points.emplace_back(call.a, call.b);
        if (call.kind == CanvasCall::Kind::LineTo) points.emplace_back(call.a, call.b);
    }
    return points;
}

// The frame's path curve: its 602 LineTo targets, the last calls but the
// markers, and the tracer's marker's centre.
struct FramePath {
    Points curve;
    std::pair<std::int32_t, std::int32_t> tracer;
};
FramePath FramePathOf(MechanismState state) {
    RecordingCanvas frame;
    DrawFrame(state, frame);
    FramePath out;
    const std::vector<CanvasCall>& calls = frame.Calls();
    std::vector<CanvasCall> markers;
    for (const CanvasCall& call : calls)
        if (call.kind == CanvasCall::Kind::Ellipse && call.c - call.a == -8)
            markers.push_back(call);
    const CanvasCall& marker = markers.at(1);
    out.tracer = {(marker.a + marker.c) / 2, (marker.b + marker.d) / 2};
    std::size_t last = calls.size();
    while (calls[last - 1].kind != CanvasCall::Kind::LineTo) --last;
    for (std::size_t k = last - kPathPoints; k < last; ++k)
        out.curve.emplace_back(calls[k].a, calls[k].b);
    return out;
}

// The trace runs through the frame's own path points from the crank angle 0
// as far as the frame's angle, and ends at the tracer the frame draws: at the
// start it is a dot at the tracer, at the run's end the whole curve.
TEST(TraceConstruction, GrowsAlongTheFramesPathUpToTheTracer) {
    const struct {
        int v, w;
        double fraction;  // of the run
        std::size_t pathPoints;
    } cases[] = {
        {3, 1, 0.0, 1},
        {3, 1, 50.0 / 300, 101},
        {-5, 2, 0.5, 301},
        {3, 1, 1.0, 601},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        const MechanismState start = AcceptedState(c.v, c.w, 80, 20);
        const double phi = c.fraction * start.w * 2 * 3.14159265358979323846;
        const MechanismState state = AcceptedState(c.v, c.w, 80, 20, phi);
        const RecordingCanvas trace = DrawnAlone(state, phi, ViewOption::Trace);
        EXPECT_EQ(Pens(trace), std::vector<PenColor>{trace::kTrace});
        const Points drawn = LinePoints(trace);
        const FramePath frame = FramePathOf(state);
        ASSERT_GE(drawn.size(), 2u);
        ASSERT_LE(drawn.size() - 1, frame.curve.size());
        // Within one step of the count expected: the angles are sums of rounded steps.
        EXPECT_NEAR(static_cast<double>(drawn.size() - 1), static_cast<double>(c.pathPoints), 1);
        for (std::size_t k = 0; k + 1 < drawn.size(); ++k) EXPECT_EQ(drawn[k], frame.curve[k]) << k;
        EXPECT_EQ(drawn.back(), frame.tracer);
    }
}

// Through the frames' own path cache the trace draws the very same calls as
// when it traces the path itself, and a cache kept from another curve gives
// the new curve's points, never the old ones.
TEST(TraceConstruction, ThroughTheFramesCacheDrawsTheSameCalls) {
    ViewOptions trace;
    trace.Set(ViewOption::Trace, true);
    PathCache cache;
    for (const int v : {3, -5, 3}) {
        SCOPED_TRACE(v);
        const MechanismState state = AcceptedState(v, 2, 80, 20, 4.0);
        RecordingCanvas own, cached;
        DrawViewOverlay(state, 4.0, trace, own);
        DrawViewOverlay(state, 4.0, trace, cached, &cache);
        EXPECT_EQ(cached.Calls(), own.Calls());
    }
}

}  // namespace
}  // namespace zirkota
