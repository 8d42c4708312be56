#pragma once

#include "RenderOptions.h"

namespace zirkota {

enum ExitCode {
    kDone = 0,
    kRefused = 1,     // GO refused the entries; nothing was drawn
    kFloatError = 2,  // GO or a frame ended in a floating-point error
    kUsage = 64,
    kNoInput = 66,   // the list of a worksheet or overlay cannot be read
    kInternal = 70,  // a failure of the program itself
    kNoMemory = 71,  // the system ran out of memory
    kCannotWrite = 73,
};

// Each output of the renderer; the exit status is returned.
int RenderFrame(const RenderOptions& options);        // --trace, --png, --svg
int PrintFacts(const RenderOptions& options);         // --facts
int WritePathSvg(const RenderOptions& options);       // --path-svg
int WriteMechanismSvg(const RenderOptions& options);  // --mechanism-svg
int WriteAnimation(const RenderOptions& options);     // --frames, --gif
int WriteWorksheet(const RenderOptions& options);     // --sheet
int WriteOverlay(const RenderOptions& options);       // --overlay

// The kinematics of the train.
int WriteKinematicsCsv(const RenderOptions& options);  // --kinematics-csv
int WritePlotsSvg(const RenderOptions& options);       // --plots-svg, --plots-pdf
int WriteKinematicsSvg(const RenderOptions& options);  // --kinematics-svg

}  // namespace zirkota
