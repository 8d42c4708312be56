#pragma once

#include <string>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"

namespace zirkota {

struct OverlayOptions {
    int width = 800;
    int height = 800;
    Extended stroke = 1;
};

// Several closed paths in one picture, on one scale with the pivot of each at
// the same centre, each in its own colour, with a legend of their entries.
struct Overlay {
    // The file, or why there is none ("no curve in LIST could be drawn").
    Expected<std::string> document = Expected<std::string>::Failure("no curve could be drawn");
    int drawn = 0;
    std::vector<std::string> messages;  // as for a worksheet, by line
};
Overlay MakeOverlay(const std::string& listText, const std::string& listName,
                    const OverlayOptions& options);

// The colour of the k-th curve (from 0): twelve that print apart, in turn.
const char* OverlayColour(int k);

// Its line pattern, one of seven (0 is solid): together with the colour,
// every one of the first 84 curves has a style of its own, and the first 12
// stay apart in greyscale print.
int OverlayPattern(int k);

}  // namespace zirkota
