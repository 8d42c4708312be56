#pragma once

#include "RenderOptions.h"

namespace zirkota {

enum ExitCode {
    kDone = 0,
    kRefused = 1,     // GO refused the entries; nothing was drawn
    kFloatError = 2,  // GO or a frame ended in a floating-point error
    kUsage = 64,
    kNoInput = 66,  // the list of a worksheet cannot be read
    kCannotWrite = 73,
};

// Each output of the renderer; the exit status is returned.
int RenderFrame(const RenderOptions& options);     // --trace, --png, --svg
int PrintFacts(const RenderOptions& options);      // --facts
int WritePathSvg(const RenderOptions& options);    // --path-svg
int WriteAnimation(const RenderOptions& options);  // --frames, --gif
int WriteWorksheet(const RenderOptions& options);  // --sheet

}  // namespace zirkota
