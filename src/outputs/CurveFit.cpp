/*
 * Turns a closed trochoid into cubic Bézier segments placed in a pixel box. FitPath samples the
 * path for its extent and returns a scale and origin; SegmentsNeeded turns a scale and a tolerance
 * into a count; PathCurves builds that many segments at a placement. CommonPlacement gives a
 * placement centred on the pivot instead, and FillsItsDisc estimates from the scale whether the
 * strokes would merge.
 */
#include "outputs/CurveFit.h"

#include <algorithm>

namespace zirkota {

namespace {
constexpr std::int64_t kMinSegments = 8;
}  // namespace

std::int64_t SegmentsNeeded(const Trochoid& path, Extended scale, Extended tolerance) {
    const Extended fourth = Abs(scale) * path.DerivativeBound(4);
    // Solves √2 · fourth · h^4 / 384 = tolerance for h, the nested roots taking the fourth root. A
    // tolerance 16 times smaller therefore needs only about twice as many segments.
    const Extended span = Sqrt(Sqrt(384 * tolerance / (Sqrt(Extended{2}) * fourth)));
    const Extended count = Ceil(kTwoPi / span);
    // The negated comparison also catches NaN, and it has to come before the conversion to an
    // integer that could not hold such a count.
    if (!(count < static_cast<Extended>(INT64_MAX / 2))) return INT64_MAX / 2;
    return std::max(kMinSegments, TruncateToInt64(count));
}

Placement FitPath(const Trochoid& path, const Box& box) {
    // The extent is taken from points a quarter segment apart, with segments
    // fine enough for a drawing as large as the box at the path's reach; the
    // curve strays beyond them by far less than a pixel.
    const Extended roughScale = std::min(box.width, box.height) / (2 * path.Reach());
    const std::int64_t count = 4 * SegmentsNeeded(path, roughScale, kCurveTolerance);
    // This is the point at t = 0, which is why the loop starts at k = 1.
    Extended minX = path.l1 + path.l2, maxX = minX, minY = 0, maxY = 0;
    for (std::int64_t k = 1; k < count; ++k) {
        const Trochoid::Point p =
            path.At(kTwoPi * static_cast<Extended>(k) / static_cast<Extended>(count));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A path that is a straight stroke has no extent across it; only the
    // other direction limits the scale then.
    const Extended spanX = maxX - minX, spanY = maxY - minY;
    // Rounding leaves a straight stroke a minute width instead of zero; dividing the box by that
    // would give an enormous scale.
    const Extended tiny = path.Reach() / PowerOfTen(12);
    Extended scale = 0;
    if (spanX > tiny) scale = box.width / spanX;
    if (spanY > tiny) scale = scale == 0 ? box.height / spanY : std::min(scale, box.height / spanY);
    Placement placement;
    placement.scale = scale;
    // Centres the extent, not the pivot. For a box from 0 to 100 and x from -1 to 3 at scale 25,
    // the origin is 50 - 25 = 25, so the ends land on 0 and 100. The sign is opposite for y
    // because the output's y runs downwards.
    placement.originX = box.x + box.width / 2 - scale * (minX + maxX) / 2;
    placement.originY = box.y + box.height / 2 + scale * (minY + maxY) / 2;
    return placement;
}

std::vector<CubicSegment> PathCurves(const Trochoid& path, const Placement& placement,
                                     std::int64_t count) {
    const Extended s = placement.scale;
    auto toX = [&](Extended x) { return placement.originX + s * x; };
    auto toY = [&](Extended y) { return placement.originY - s * y; };
    std::vector<CubicSegment> segments;
    segments.reserve(static_cast<std::size_t>(count));
    const Extended span = kTwoPi / static_cast<Extended>(count);
    Trochoid::Point p = path.At(0);
    Trochoid::Point dp = path.Velocity(0);
    const Trochoid::Point first = p;
    for (std::int64_t k = 0; k < count; ++k) {
        CubicSegment seg;
        seg.t0 = span * static_cast<Extended>(k);
        seg.t1 = k + 1 == count ? kTwoPi : span * static_cast<Extended>(k + 1);
        const Extended h = seg.t1 - seg.t0;
        // Reusing the first point closes the path exactly, where evaluating at 2π could differ by
        // rounding.
        Trochoid::Point q = k + 1 == count ? first : path.At(seg.t1);
        const Trochoid::Point dq = path.Velocity(seg.t1);
        seg.x0 = toX(p.x);
        seg.y0 = toY(p.y);
        // A cubic's end derivative is three times the step to its nearest control point, so a
        // third of velocity times span matches the path's tangent at each end.
        seg.x1 = toX(p.x + dp.x * h / 3);
        seg.y1 = toY(p.y + dp.y * h / 3);
        seg.x2 = toX(q.x - dq.x * h / 3);
        seg.y2 = toY(q.y - dq.y * h / 3);
        seg.x3 = toX(q.x);
        seg.y3 = toY(q.y);
        segments.push_back(seg);
        // Carrying the end over makes neighbouring segments share the same joint and tangent, and
        // saves evaluating them twice.
        p = q;
        dp = dq;
    }
    return segments;
}

Trochoid::Point BezierAt(const CubicSegment& s, Extended u) {
    const Extended v = 1 - u;
    const Extended b0 = v * v * v, b1 = 3 * v * v * u, b2 = 3 * v * u * u, b3 = u * u * u;
    return {b0 * s.x0 + b1 * s.x1 + b2 * s.x2 + b3 * s.x3,
            b0 * s.y0 + b1 * s.y1 + b2 * s.y2 + b3 * s.y3};
}

Placement CommonPlacement(Extended largestReach, const Box& box) {
    Placement placement;
    placement.scale = std::min(box.width, box.height) / (2 * largestReach);
    placement.originX = box.x + box.width / 2;
    placement.originY = box.y + box.height / 2;
    return placement;
}

bool FillsItsDisc(const Trochoid& path, Extended scale, Extended stroke) {
    // The speed depends on the lobe phase alone; its mean over a lobe times
    // 2π is the length of the closed path.
    const Extended a = static_cast<Extended>(path.crankTurns);
    const Extended b = static_cast<Extended>(path.armTurns);
    constexpr int kSamples = 256;
    Extended speeds = 0;
    for (int k = 0; k < kSamples; ++k) {
        const Extended phase = kTwoPi * k / kSamples;
        const Extended squared = a * a * path.l1 * path.l1 + b * b * path.l2 * path.l2 +
                                 2 * a * b * path.l1 * path.l2 * Cos(phase);
        // Where the two speeds cancel, as at a cusp, rounding can push the square slightly below
        // zero, hence the clamp before the root.
        speeds += Sqrt(std::max(Extended{0}, squared));
    }
    const Extended length = kTwoPi * speeds / kSamples * Abs(scale);
    const Extended radius = path.Reach() * Abs(scale);
    // Compares ink with the disc's area, πr². At a radius of 100 pixels and a stroke of 2, the
    // limit is a length of about 15708 pixels.
    return length * stroke >= kTwoPi / 2 * radius * radius;
}

}  // namespace zirkota
