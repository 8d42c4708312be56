#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ExtendedMath.h"
#include "MechanismState.h"
#include "Trochoid.h"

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
// 10 MB); such a path is refused rather than written.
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

// The path as an SVG path's "d": "M x y C ... Z", three decimals.
std::string PathData(const std::vector<CubicSegment>& segments);

// A point of a segment at u from 0 to 1.
Trochoid::Point BezierAt(const CubicSegment& segment, Extended u);

// "v = 3, w = 1, l1 = 80, l2 = 20" for accepted entries.
std::string EntriesCaption(const MechanismState& state);

// Text fit for SVG character data and attribute values.
std::string EscapeXml(const std::string& text);

// The <path> element of the closed path fitted into `box`, or empty with a
// message in `error` when the path needs more than kMaxSegments segments.
std::string PathElement(const MechanismState& state, const Box& box, std::string& error);

struct PathSvgOptions {
    int width = 800;
    int height = 800;
    bool caption = false;
};

// A complete SVG file of the closed path alone on white, with a margin and,
// when asked, the entries and ratios as a caption under it. Empty with a
// message in `error` when the path is too long to write.
std::string PathSvgDocument(const MechanismState& state, const PathSvgOptions& options,
                            std::string& error);

}  // namespace zirkota
