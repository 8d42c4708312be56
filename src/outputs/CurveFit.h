#pragma once

#include <cstdint>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "model/TrainMotion.h"
#include "outputs/Trochoid.h"

namespace zirkota {

// A rectangle of the output in pixels, y downwards.
struct Box {
    Extended x = 0, y = 0, width = 0, height = 0;
};

// Where the path lands in the output: a model point (x, y) in the user's
// length unit goes to (originX + scale·x, originY - scale·y).
struct Placement {
    Extended scale = 1, originX = 0, originY = 0;
};

// A figure of the train drawn at a placement: model points and lengths to
// the picture's pixels.
struct PlacedFigure {
    Placement placement;
    PlanePoint At(PlanePoint p) const {
        return {placement.originX + placement.scale * p.x,
                placement.originY - placement.scale * p.y};
    }
    Extended Length(Extended model) const { return Abs(placement.scale * model); }
};

// The largest scale at which the closed path fits the box, centred in it.
Placement FitPath(const Trochoid& path, const Box& box);

// One cubic Bézier segment of the path in output pixels, covering the path's
// parameter from t0 to t1 (see Trochoid).
struct CubicSegment {
    Extended t0 = 0, t1 = 0;
    Extended x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

// The deviation allowed between the drawn and the true curve, in output
// pixels: 0.045 for the segments, and the coordinates written with three
// decimals move a point by less than 0.0008 more.
inline const Extended kCurveTolerance = Extended{45} / 1000;
// More segments than this make a file no viewer opens comfortably (about
// 10 MB); such a path is refused rather than drawn.
inline constexpr std::int64_t kMaxSegments = 200000;

// How many equal segments keep the path within `tolerance` pixels at `scale`.
// Each segment is the cubic that matches the path's ends and tangents, whose
// error per coordinate is at most h^4/384 times the path's fourth derivative
// (h the parameter span), so the distance is at most √2 times that.
std::int64_t SegmentsNeeded(const Trochoid& path, Extended scale, Extended tolerance);

// The closed path as `count` cubic segments; the last ends exactly where the
// first begins.
std::vector<CubicSegment> PathCurves(const Trochoid& path, const Placement& placement,
                                     std::int64_t count);

// A point of a segment at u from 0 to 1.
Trochoid::Point BezierAt(const CubicSegment& segment, Extended u);

// The same scale for several paths: the pivot at the centre of `box` and the
// farthest reach among them touching its shorter side.
Placement CommonPlacement(Extended largestReach, const Box& box);

// True when the path drawn at `scale` with lines `stroke` pixels wide would
// lay more ink than the disc of its reach holds: the strokes then fill the
// disc and show a solid ring rather than a curve.
bool FillsItsDisc(const Trochoid& path, Extended scale, Extended stroke);

// What the outputs say of such a path.
inline constexpr const char* kDenseWarning =
    "warning: the path is so dense that its strokes fill its disc; fewer crank turns until it "
    "closes, or a thinner --stroke, show the curve";

}  // namespace zirkota
