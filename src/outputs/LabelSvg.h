#pragma once

#include <string>

#include "model/LabelPlacer.h"

namespace zirkota {

// The figures' caption font as the label placer measures it (SvgText.h).
LabelFont CaptionLabelFont();

// The label as SVG: a leader line if it has one, then the text on a white
// halo that hides any line passing behind it.
std::string LabelSvg(const PlacedLabel& label, Extended fontSize, Extended leaderWidth);

}  // namespace zirkota
