#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zirkota {

// The command line of zirkota-render.
struct RenderOptions {
    enum class Output { Trace, Png, Svg, Facts, PathSvg, Frames, Gif, Sheet };
    std::string v = "3", w = "1", l1 = "80", l2 = "20";  // the window's entries at start
    int frame = 0;                                       // 0..300
    Output output = Output::Trace;
    std::string file;               // the output file (or folder, for Frames)
    int width = 800, height = 800;  // PathSvg
    bool caption = false;           // PathSvg
    std::string entries;            // Sheet: the list file
};

inline constexpr const char* kRenderUsage =
    "usage: zirkota-render [--v TEXT] [--w TEXT] [--l1 TEXT] [--l2 TEXT] [--frame K]\n"
    "                      (--trace | --png FILE | --svg FILE)\n"
    "       zirkota-render [--v TEXT] [--w TEXT] [--l1 TEXT] [--l2 TEXT]\n"
    "                      (--facts | --path-svg FILE [--size WxH] [--caption]\n"
    "                       | --frames DIR | --gif FILE)\n"
    "       zirkota-render --sheet FILE.svg --entries LIST\n"
    "Renders frame K (0 to 300) of a run with the given entries, as GO and the\n"
    "timer's ticks would draw it. An option's value may also follow an '=' sign.\n"
    "  --facts          the closed path's facts, one \"name value\" line each\n"
    "  --path-svg FILE  the closed path alone as a vector curve, fitted to WxH\n"
    "                   (default 800x800); --caption adds the entries and ratios\n"
    "  --frames DIR     the 301 frames of a run as DIR/frame-000.png ... frame-300.png\n"
    "  --gif FILE       the 301 frames of a run as an animated GIF, 120 ms a frame\n"
    "  --sheet FILE.svg a worksheet of the curves in LIST, one \"v w l1 l2\" line each\n"
    "Exit status: 0 done, 1 entries refused (nothing drawn), 2 floating-point\n"
    "error, 64 bad command line, 66 list not readable, 73 cannot write.\n";

// Parses the arguments after the program name; empty with a message in
// `error` when the command line is bad.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error);

}  // namespace zirkota
