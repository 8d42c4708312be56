#include "model/FrameDrawing.h"

#include "arithmetic/ExtendedMath.h"
#include "model/DrawingArea.h"
#include "model/PixelCoordinates.h"
#include "model/TrainMotion.h"

namespace zirkota {

namespace {

using Pixels = PivotPixels;

// A marker or a wheel: the box of half-size `half` around a stored centre.
void EllipseAround(Canvas& canvas, const Pixels& px, double x, double y, Extended half) {
    canvas.Ellipse(px.X(x + half), px.Y(y + half), px.X(x - half), px.Y(y - half));
}

void StoreIdlerCentre(MechanismState& s) {
    const Extended offset = (Extended{s.l1} - 2 * Extended{s.r2}) * s.scale;
    s.idlerX = StoreDouble(Cos(s.phi) * offset);
    s.idlerY = StoreDouble(Sin(s.phi) * offset);
}

// Stores the tracer point at crank angle `angle` into tracerX and tracerY.
void StoreTracer(MechanismState& s, Extended angle) {
    const PlanePoint tracer = MovingTrain(s, angle).Tracer();
    s.tracerX = StoreDouble(tracer.x * s.scale);
    s.tracerY = StoreDouble(tracer.y * s.scale);
}

// Everything of the frame but the path curve.
void DrawMechanism(MechanismState& s, Canvas& canvas, const Pixels& px) {
    const std::int32_t cx = s.centerX;
    const std::int32_t cy = s.centerY;

    canvas.SetPenColor(PenColor::Black);
    const std::int64_t sunRadius = RoundPixel(Extended{s.scale} * s.r1);
    canvas.Ellipse(SaturatePixel(cx + sunRadius), SaturatePixel(cy + sunRadius),
                   SaturatePixel(cx - sunRadius), SaturatePixel(cy - sunRadius));
    canvas.MoveTo(cx, cy);
    canvas.LineTo(SaturatePixel(cx + sunRadius), cy);

    const Extended crank = Extended{s.scale} * s.l1;
    s.planetX = StoreDouble(Cos(s.phi) * crank);
    s.planetY = StoreDouble(Sin(s.phi) * crank);
    StoreTracer(s, s.phi);

    canvas.SetPenColor(PenColor::Red);
    const Extended wheelRadius = Extended{s.scale} * s.r2;
    EllipseAround(canvas, px, s.planetX, s.planetY, wheelRadius);

    if (s.trainMode == kSunIdlerPlanet) {
        StoreIdlerCentre(s);
        EllipseAround(canvas, px, s.idlerX, s.idlerY, wheelRadius);
        canvas.MoveTo(px.X(s.idlerX), px.Y(s.idlerY));
        // The idler's radius line turns with the idler, at (1 + i) times the crank angle.
        const Extended offset = Extended{s.l1} - 2 * Extended{s.r2};
        const Extended idlerAngle = (1 + Extended{s.i}) * s.phi;
        s.idlerX = StoreDouble((Cos(s.phi) * offset + Cos(idlerAngle) * s.r2) * s.scale);
        s.idlerY = StoreDouble((Sin(s.phi) * offset + Sin(idlerAngle) * s.r2) * s.scale);
        canvas.LineTo(px.X(s.idlerX), px.Y(s.idlerY));
    }

    canvas.MoveTo(cx, cy);
    canvas.LineTo(px.X(s.planetX), px.Y(s.planetY));
    canvas.LineTo(px.X(s.tracerX), px.Y(s.tracerY));
    constexpr Extended kMarker = 4;
    EllipseAround(canvas, px, s.planetX, s.planetY, kMarker);
    EllipseAround(canvas, px, s.tracerX, s.tracerY, kMarker);
    if (s.trainMode == kSunIdlerPlanet) {
        StoreIdlerCentre(s);
        EllipseAround(canvas, px, s.idlerX, s.idlerY, kMarker);
    }

    canvas.SetPenColor(PenColor::Black);
    canvas.Ellipse(cx - 4, cy - 4, cx + 4, cy + 4);
}

// The unrounded picture point of a model value already in pixels.
ExactPoint Unrounded(const Pixels& px, Extended a, Extended b) {
    return {StoreDouble(px.centerX + a), StoreDouble(px.centerY - b)};
}

// The path's first point, rounded from the unstored product.
Extended PathStartReach(const MechanismState& s) {
    return (Extended{s.l1} + s.l2) * s.scale;
}
std::int32_t PathStartX(const MechanismState& s, const Pixels& px) {
    return px.X(PathStartReach(s));
}
ExactPoint ExactPathStart(const MechanismState& s, const Pixels& px) {
    return Unrounded(px, PathStartReach(s), 0);
}

// Traces the 602 path points, each angle reached by adding the step once more
// to the stored pathAngle, and hands each point's pixel and the point
// unrounded to `visit`.
template <typename Visit>
void TracePath(MechanismState& s, const Pixels& px, Visit&& visit) {
    const Extended step = s.w * kTwoPi / kPathDivisions;
    s.pathAngle = 0;
    for (int k = 0; k < kPathPoints; ++k) {
        StoreTracer(s, s.pathAngle);
        visit(px.X(s.tracerX), px.Y(s.tracerY), Unrounded(px, s.tracerX, s.tracerY));
        s.pathAngle = StoreDouble(s.pathAngle + step);
    }
}

}  // namespace

void EraseFrame(const MechanismState& state, Canvas& canvas) {
    canvas.SetPenColor(PenColor::White);
    canvas.Ellipse(state.centerX - kEraseRadius, state.centerY - kEraseRadius,
                   state.centerX + kEraseRadius, state.centerY + kEraseRadius);
}

void DrawFrame(MechanismState& state, Canvas& canvas) {
    const Pixels px{state.centerX, state.centerY};
    DrawMechanism(state, canvas, px);
    canvas.MoveToExact(PathStartX(state, px), state.centerY, ExactPathStart(state, px));
    canvas.SetPenColor(PenColor::Blue);
    TracePath(state, px, [&canvas](std::int32_t x, std::int32_t y, ExactPoint exact) {
        canvas.LineToExact(x, y, exact);
    });
}

void DrawFrame(MechanismState& state, Canvas& canvas, PathCache& cache) {
    const Pixels px{state.centerX, state.centerY};
    DrawMechanism(state, canvas, px);
    const PathCache::Path& path = cache.For(state);
    canvas.MoveToExact(path.start.x, path.start.y, path.exactStart);
    canvas.SetPenColor(PenColor::Blue);
    for (std::size_t k = 0; k < path.points.size(); ++k)
        canvas.LineToExact(path.points[k].x, path.points[k].y, path.exactPoints[k]);
    state.tracerX = path.tracerX;
    state.tracerY = path.tracerY;
    state.pathAngle = path.pathAngle;
}

PathCache::Inputs PathCache::Inputs::Of(const MechanismState& s) {
    return Inputs{DoubleBits(s.i), DoubleBits(s.l1), DoubleBits(s.l2), DoubleBits(s.scale), s.w,
                  s.centerX,       s.centerY};
}

MechanismState PathCache::Inputs::State() const {
    MechanismState s;
    s.i = DoubleFromBits(i);
    s.l1 = DoubleFromBits(l1);
    s.l2 = DoubleFromBits(l2);
    s.scale = DoubleFromBits(scale);
    s.w = w;
    s.centerX = centerX;
    s.centerY = centerY;
    return s;
}

const PathCache::Path& PathCache::For(const MechanismState& state) {
    const Inputs inputs = Inputs::Of(state);
    if (valid_ && inputs == inputs_) return path_;
    valid_ = false;  // a trace that ends in an error leaves no curve to hand out
    // Trace on a state of the inputs alone, so that the caller's scratch
    // fields change only as the frame's own drawing changes them.
    MechanismState scratch = inputs.State();
    const Pixels px{scratch.centerX, scratch.centerY};
    path_.start = {PathStartX(scratch, px), scratch.centerY};
    path_.exactStart = ExactPathStart(scratch, px);
    std::size_t k = 0;
    TracePath(scratch, px, [this, &k](std::int32_t x, std::int32_t y, ExactPoint exact) {
        path_.exactPoints[k] = exact;
        path_.points[k++] = {x, y};
    });
    path_.tracerX = scratch.tracerX;
    path_.tracerY = scratch.tracerY;
    path_.pathAngle = scratch.pathAngle;
    inputs_ = inputs;
    valid_ = true;
    return path_;
}

}  // namespace zirkota
