#pragma once

#include <string>
#include <vector>

#include "model/MechanismState.h"
#include "outputs/CurveFit.h"

namespace zirkota {

// A small picture of the path of accepted entries, as the panels of the
// named curves and the designs show it: the closed path fitted into a
// square of `size` pixels inside a margin, as cubic segments in its pixels.
// A path too long to draw at that size gives none.
std::vector<CubicSegment> ThumbnailCurves(const MechanismState& state, int size);

// The same as an SVG document, the path in the window's blue.
std::string ThumbnailSvg(const MechanismState& state, int size);

}  // namespace zirkota
