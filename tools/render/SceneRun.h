#pragma once

#include "render/RenderOptions.h"

namespace zirkota {

// The outputs of the picture on the screen (--trace, --png, --svg, --lines):
// the form's scene, driven as the window's handlers drive it, by the
// command line's entries and either --frame K (GO, then the ticks up to
// frame K) or --actions. Returns the exit status.
int RenderFrame(const RenderOptions& options);

}  // namespace zirkota
