#pragma once

#include "model/Canvas.h"

namespace zirkota::trace {

// The colour of the path drawn so far, over the classic path's line.
inline constexpr PenColor kTrace = PenColor{0xD55E00};  // vermilion, apart from the blue path

}  // namespace zirkota::trace
