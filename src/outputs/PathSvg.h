#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/CurveFit.h"
#include "outputs/SvgText.h"
#include "outputs/Trochoid.h"

namespace zirkota {

// The path as an SVG path's "d": "M x y C ... Z", three decimals.
std::string PathData(const std::vector<CubicSegment>& segments);

// How a path is stroked: its colour and line width in pixels.
struct PathStyle {
    std::string colour = "#0000FF";  // the path's blue, as in the window
    Extended stroke = 1;
    std::string dashes;  // an SVG dash array ("8 4"); empty for a solid line
};

// The <path> element of the closed path placed as given; refused when it
// needs more than kMaxSegments segments.
Expected<std::string> PlacedPathElement(const Trochoid& path, const Placement& placement,
                                        const PathStyle& style = {});

// The same, fitted into `box`.
Expected<std::string> PathElement(const MechanismState& state, const Box& box,
                                  const PathStyle& style = {});

struct PathSvgOptions {
    int width = 800;
    int height = 800;
    bool caption = false;
    Extended stroke = 1;
};

// A complete SVG file of the closed path alone on white, with a margin and,
// when asked, the entries and ratios as a caption under it whose font scales
// with the picture and never runs wider than it.
Expected<std::string> PathSvgDocument(const MechanismState& state, const PathSvgOptions& options);

// True when the path as PathSvgDocument draws it fills its disc.
bool PathSvgFillsItsDisc(const MechanismState& state, const PathSvgOptions& options);

// The caption: the entries and ratios, and the curve's name where it has one.
std::string PathCaption(const MechanismState& state);

// The caption's font size for a picture of `width` by `height` pixels.
Extended PathCaptionSize(const std::string& caption, int width, int height);

}  // namespace zirkota
