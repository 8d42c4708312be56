#pragma once

#include <string>
#include <vector>

#include "CrankAngle.h"
#include "Expected.h"
#include "ExtendedMath.h"
#include "Worksheet.h"

namespace zirkota {

// The thinnest path line --stroke accepts, in pixels: 0.05.
inline const Extended kThinnestStroke = Extended{5} / 100;

// The command line of zirkota-render.
struct RenderOptions {
    enum class Output {
        Trace,
        Png,
        Svg,
        Facts,
        PathSvg,
        MechanismSvg,
        Frames,
        Gif,
        Sheet,
        Overlay,
        KinematicsCsv,
        PlotsSvg,
        KinematicsSvg,
        PlotsPdf,
        Help,
        Version
    };
    std::string v = "3", w = "1", l1 = "80", l2 = "20";  // the window's entries at start
    int frame = 0;                                       // 0..300
    Output output = Output::Trace;
    std::string file;               // the output file (or folder, for Frames)
    int width = 800, height = 800;  // PathSvg, MechanismSvg, Overlay
    bool caption = false;           // PathSvg
    CrankAngle angle;               // MechanismSvg: the crank angle in degrees
    Extended stroke = 1;            // the vector outputs' path width
    std::string entries;            // Sheet, Overlay: the list file
    bool commonScale = false;       // Sheet
    PageSize page = PageSize::A4;   // Sheet as PDF
    std::string title;              // Sheet as PDF; the list's name when empty
    bool pdf = false;               // Sheet: the file name ends in ".pdf"
    bool angleGiven = false;        // PlotsSvg: a cursor at the angle
    int samples = 0;  // KinematicsCsv: rows over the closed path; 0 = the run's frames
};

inline constexpr const char* kRenderUsage =
    "usage: zirkota-render [ENTRIES] [--frame K] (--trace | --png FILE | --svg FILE)\n"
    "       zirkota-render [ENTRIES] (--facts | --frames DIR | --gif FILE\n"
    "                      | --path-svg FILE [--size WxH] [--caption] [--stroke PX]\n"
    "                      | --mechanism-svg FILE [--angle DEG] [--size WxH] [--stroke PX])\n"
    "       zirkota-render --sheet FILE.svg|FILE.pdf --entries LIST [--common-scale]\n"
    "                      [--stroke PX] [--page A4|Letter] [--title TEXT]\n"
    "       zirkota-render --overlay FILE.svg --entries LIST [--size WxH] [--stroke PX]\n"
    "       zirkota-render [ENTRIES] --kinematics-csv FILE [--samples N]\n"
    "       zirkota-render [ENTRIES] (--plots-svg | --plots-pdf) FILE [--angle DEG]\n"
    "       zirkota-render [ENTRIES] --kinematics-svg FILE [--angle DEG]\n"
    "       zirkota-render --help | -h | --version\n"
    "ENTRIES are --v TEXT, --w TEXT, --l1 TEXT and --l2 TEXT, taken as GO takes\n"
    "the window's entries (default 3, 1, 80, 20). Renders frame K (0 to 300) of a\n"
    "run as GO and the timer's ticks would draw it. An option's value may also\n"
    "follow an '=' sign. A FILE of - is standard output.\n"
    "  --facts              the closed path's facts, one \"name value\" line each\n"
    "  --path-svg FILE      the closed path alone as a vector curve, fitted to WxH\n"
    "                       (default 800x800); --caption adds the entries and ratios\n"
    "  --mechanism-svg FILE the train at crank angle DEG (default 0), labelled\n"
    "  --frames DIR         the 301 frames of a run as DIR/frame-000.png ... frame-300.png\n"
    "  --gif FILE           the 301 frames of a run as an animated GIF, 120 ms a frame\n"
    "  --sheet FILE         a worksheet of the curves in LIST, one \"v w l1 l2\" line\n"
    "                       each; SVG, or PDF pages when FILE ends in .pdf\n"
    "  --common-scale       every cell of the sheet on one scale\n"
    "  --overlay FILE       the curves in LIST on one scale and centre, with a legend\n"
    "  --stroke PX          the path's line width in the vector outputs (default 1)\n"
    "  --kinematics-csv FILE  the tracer's position, velocity, acceleration, curvature\n"
    "                       and instant centre at each frame of a run, or at N crank\n"
    "                       angles evenly over the closed path (--samples N, 2 to 100000)\n"
    "  --plots-svg FILE     speed, acceleration and curvature against the crank angle,\n"
    "                       cusps and inflections marked, a cursor at DEG if given;\n"
    "                       --plots-pdf the same on an A5 PDF page\n"
    "  --kinematics-svg FILE the train at crank angle DEG with velocities, accelerations,\n"
    "                       instant centre, centrodes, inflection and osculating circles\n"
    "Exit status: 0 done, 1 entries refused (nothing drawn), 2 floating-point\n"
    "error, 64 bad command line, 66 list not readable, 70 internal error,\n"
    "71 out of memory, 73 cannot write.\n";

// The name and version `--version` prints.
std::string RenderVersion();

// Parses the arguments after the program name.
Expected<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args);

}  // namespace zirkota
