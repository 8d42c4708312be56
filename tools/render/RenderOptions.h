#pragma once

#include <string>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "form/FormDescription.h"
#include "model/Expected.h"
#include "model/ViewOverlay.h"
#include "outputs/CrankAngle.h"
#include "outputs/Worksheet.h"
#include "render/SceneActions.h"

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
        Lines,
        Design,
        MapSvg,
        MapPdf,
        Help,
        Version
    };
    // The entries, as the window shows them at start until --v ... set them.
    EntryTexts entryTexts = form::DefaultEntryTexts();
    int frame = 0;  // 0..300
    Output output = Output::Trace;
    std::string file;  // the output file (or folder, for Frames; the wished curve, for Design)
    int width = 800, height = 800;  // PathSvg, MechanismSvg, Overlay
    bool caption = false;           // PathSvg
    CrankAngle angle;               // MechanismSvg: the crank angle in degrees
    Extended stroke = 1;            // the vector outputs' path width
    std::string entries;            // Sheet, Overlay: the list file
    bool commonScale = false;       // Sheet
    PageSize page = PageSize::A4;   // Sheet as PDF
    std::string title;              // Sheet as PDF; the list's name when empty
    std::string language;           // --lang: the texts' language; English when empty
    bool pdf = false;               // Sheet: the file name ends in ".pdf"
    bool angleGiven = false;        // PlotsSvg: a cursor at the angle
    int samples = 0;   // KinematicsCsv: rows over the closed path; 0 = the run's frames
    ViewOptions show;  // Trace, Png: the constructions drawn over the frame
    // Trace, Png, Svg, Lines: what a user does, replayed on the scene
    // instead of GO and the ticks up to frame K (`scripted`).
    std::vector<SceneAction> actions;
    bool scripted = false;
};

// The usage text: the synopsis, then a line or more for each output (both
// from RenderOutputs(), each modifier's own line after the last output that
// takes it), then the exit statuses.
const std::string& RenderUsage();

// The name and version `--version` prints.
std::string RenderVersion();

// Parses the arguments after the program name.
Expected<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args);

}  // namespace zirkota
