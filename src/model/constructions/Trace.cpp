// The growing trace: the path drawn only as far as the tracer has come since
// the crank angle 0, so that a student sees the tracer generate it. It goes
// through the classic path's own points, in its colour over the frame's line.
#include "model/constructions/Trace.h"

#include <array>

#include "model/Construction.h"
#include "model/FrameDrawing.h"

namespace zirkota {

namespace {

constexpr std::array<ConstructionColor, 1> kColors{{
    {palette::kTrace, "trace", text::Id::LegendTrace},
}};

constexpr std::array<ConstructionLetter, 1> kLetters{{{LetteredPoint::Tracer, kLetterInk}}};

void Draw(const ConstructionFrame& frame, ConstructionPen& pen) {
    const MechanismState& state = frame.state;
    // The frame's own path pixels: from the frames' cache when the caller
    // keeps one (the path is traced once per curve), else traced here.
    PathCache own;
    PathCache& paths = frame.paths ? *frame.paths : own;
    const PathCache::Path& path = paths.For(state);
    pen.Color(palette::kTrace);
    // The path's angles as the frame reaches them, the step added once more
    // to the stored angle each time, up to the frame's crank angle.
    const Extended step = state.w * kTwoPi / kPathDivisions;
    double angle = 0;
    PathCache::Point from = path.points[0];
    for (int k = 1; k < kPathPoints; ++k) {
        angle = StoreDouble(angle + step);
        if (angle > frame.phi) break;
        const PathCache::Point to = path.points[k];
        pen.PixelLine(from.x, from.y, to.x, to.y);
        from = to;
    }
    pen.PixelLine(from.x, from.y, pen.X(frame.tracer), pen.Y(frame.tracer));
}

}  // namespace

extern const Construction kTraceConstruction;
constinit const Construction kTraceConstruction{
    ViewOption::Trace, "trace", text::Id::ShowTrace, "Ctrl+Alt+T", kColors, Draw, kLetters};

}  // namespace zirkota
