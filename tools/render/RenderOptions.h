#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zirkota {

// The command line of zirkota-render.
struct RenderOptions {
    enum class Output { Trace, Png, Svg };
    std::string v = "3", w = "1", l1 = "80", l2 = "20";  // the window's entries at start
    int frame = 0;                                       // 0..300
    Output output = Output::Trace;
    std::string file;  // for Png and Svg
};

inline constexpr const char* kRenderUsage =
    "usage: zirkota-render [--v TEXT] [--w TEXT] [--l1 TEXT] [--l2 TEXT] [--frame K]\n"
    "                      (--trace | --png FILE | --svg FILE)\n"
    "Renders frame K (0 to 300) of a run with the given entries, as GO and the\n"
    "timer's ticks would draw it. An option's value may also follow an '=' sign.\n";

// Parses the arguments after the program name; empty with a message in
// `error` when the command line is bad.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error);

}  // namespace zirkota
