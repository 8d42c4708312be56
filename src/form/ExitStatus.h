#pragma once

namespace zirkota {

// The exit statuses of both programs, the window's and the renderer's, in the
// numbering of sysexits.h where one fits.
enum ExitStatus {
    kDone = 0,
    kRefused = 1,       // GO refused the entries; nothing was drawn
    kFloatError = 2,    // GO or a frame ended in a floating-point error
    kUsage = 64,        // a bad command line
    kNoInput = 66,      // the list of a worksheet or overlay cannot be read
    kUnavailable = 69,  // no display to open the window on
    kInternal = 70,     // a failure of the program itself
    kNoMemory = 71,     // the system ran out of memory
    kCannotWrite = 73,
};

}  // namespace zirkota
