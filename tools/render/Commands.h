#pragma once

#include <span>
#include <string_view>

#include "form/ExitStatus.h"
#include "render/RenderOptions.h"

namespace zirkota {

// The options that modify an output, as flags of RenderOutput::modifiers.
enum Modifier : unsigned {
    kFrame = 1u << 0,        // --frame K
    kSize = 1u << 1,         // --size WxH
    kCaption = 1u << 2,      // --caption
    kAngle = 1u << 3,        // --angle DEG
    kStroke = 1u << 4,       // --stroke PX
    kList = 1u << 5,         // --entries LIST: needed by the outputs that take it
    kCommonScale = 1u << 6,  // --common-scale
    kPage = 1u << 7,         // --page A4|Letter
    kTitle = 1u << 8,        // --title TEXT
    kSamples = 1u << 9,      // --samples N
    kShow = 1u << 10,        // --show LIST
    kActions = 1u << 11,     // --actions LIST
};

// One output of the renderer: its option, whether a file (or folder) follows
// it, the modifiers it allows, its parts of the usage text, and the command
// that makes it and returns the exit status. The parser, the combination
// checks, the usage text and the dispatch all read this table, so a new
// output is a row and its command.
struct RenderOutput {
    std::string_view option;
    RenderOptions::Output output;
    bool takesFile;
    unsigned modifiers;
    // Its form in the synopsis, after the program's name ("" when an
    // earlier row's form names it too), and its lines below, "" when the
    // synopsis says all.
    std::string_view synopsis;
    std::string_view usage;
    int (*command)(const RenderOptions& options);
};

// Every output, in the order the usage text describes them.
std::span<const RenderOutput> RenderOutputs();

// The row of an output option ("--png"), or null.
const RenderOutput* OutputNamed(std::string_view option);

// The row of an output; not for Help and Version, which have none.
const RenderOutput& RowOf(RenderOptions::Output output);

}  // namespace zirkota
