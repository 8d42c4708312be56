#pragma once

#include "model/Canvas.h"
#include "model/Palette.h"

namespace zirkota::trace {

// The colour of the path drawn so far, over the classic path's line.
inline constexpr PenColor kTrace = palette::kTrace.pen;

}  // namespace zirkota::trace
