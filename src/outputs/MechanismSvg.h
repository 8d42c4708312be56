#pragma once

#include <string>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/CrankAngle.h"

namespace zirkota {

struct MechanismSvgOptions {
    int width = 800;
    int height = 800;
    CrankAngle angle;  // the crank angle, counter-clockwise from +x

    Extended stroke = 1;  // the path's line width; the parts are drawn heavier
};

// The gear train at one crank angle as a figure for a lesson: the fixed
// pivot, the sun, idler and planet pitch circles, the crank (l1) and the arm
// (l2), the tracer point and the whole closed path, each labelled, with the
// entries, the ratios and the train in a caption. Black outlines, a dark red
// crank and arm and a blue path on white, in line widths that print.
Expected<std::string> MechanismSvgDocument(const MechanismState& state,
                                           const MechanismSvgOptions& options);

}  // namespace zirkota
