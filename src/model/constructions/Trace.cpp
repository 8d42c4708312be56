// The growing trace: the path drawn only as far as the tracer has come since
// the crank angle 0, so that a student sees the tracer generate it. It goes
// through the classic path's own points, in its colour over the frame's line.
#include "model/constructions/Trace.h"

#include <array>

#include "model/Construction.h"
#include "model/FrameDrawing.h"
#include "model/TrainMotion.h"

namespace zirkota {

namespace {

constexpr std::array<ConstructionColor, 1> kColors{{
    {trace::kTrace, "trace", text::Id::LegendTrace},
}};

constexpr std::array<ConstructionLetter, 1> kLetters{{{LetteredPoint::Tracer, kLetterInk}}};

Spot TracerSpot(const MechanismState& state, Extended angle, Extended scale) {
    const PlanePoint t = MovingTrain(state, angle).Tracer();
    return {StoreDouble(t.x * scale), StoreDouble(t.y * scale)};
}

void Draw(const ConstructionFrame& frame, ConstructionPen& pen) {
    const MechanismState& state = frame.state;
    pen.Color(trace::kTrace);
    // The path's angles as the frame reaches them, the step added once more
    // to the stored angle each time, up to the frame's crank angle.
    const Extended step = state.w * kTwoPi / kPathDivisions;
    double angle = 0;
    Spot from = TracerSpot(state, angle, frame.scale);
    for (int k = 1; k < kPathPoints; ++k) {
        angle = StoreDouble(angle + step);
        if (angle > frame.phi) break;
        const Spot to = TracerSpot(state, angle, frame.scale);
        pen.Line(from, to);
        from = to;
    }
    pen.Line(from, frame.tracer);
}

}  // namespace

extern const Construction kTraceConstruction;
constinit const Construction kTraceConstruction{
    ViewOption::Trace, "trace", text::Id::ShowTrace, "Ctrl+Alt+T", kColors, Draw, kLetters};

}  // namespace zirkota
