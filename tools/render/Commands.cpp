#include "render/Commands.h"

#include "model/ViewOverlay.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "arithmetic/ExtendedMath.h"
#include "canvas/PixelCanvas.h"
#include "canvas/RecordingCanvas.h"
#include "canvas/SvgCanvas.h"
#include "form/CurveWish.h"
#include "model/FrameDrawing.h"
#include "model/ViewOverlay.h"
#include "outputs/CurveDesign.h"
#include "outputs/CurveFacts.h"
#include "outputs/CurveFit.h"
#include "outputs/FamilyMap.h"
#include "outputs/FileOutput.h"
#include "outputs/KinematicsCsv.h"
#include "outputs/KinematicsPlots.h"
#include "outputs/KinematicsSvg.h"
#include "outputs/MechanismSvg.h"
#include "outputs/Overlay.h"
#include "outputs/PathSvg.h"
#include "outputs/PrintableText.h"
#include "outputs/Refusal.h"
#include "outputs/RunAnimation.h"
#include "outputs/Worksheet.h"
#include "render/SceneRun.h"
#include "render/StateDump.h"
#include "run/ErrorText.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

// Every message on standard error, in one printable line after the
// program's name.
void Say(const std::string& text) {
    SayLine(stderr, "zirkota-render", text);
}

// Says the error in the wording of the window's error box and hands back the status, so a catch
// block can return it directly.
int ReportError(const FloatingPointError& error) {
    Say("error: " + ErrorBoxText(error.what()));
    return kFloatError;
}

// A file that could not be written.
int Written(const Status& status) {
    // A Status converts to true on success; on failure its text already names the trouble, so it
    // is said unchanged.
    if (status) return kDone;
    Say(status.Error());
    return kCannotWrite;
}

// A step of the output itself that failed (the path too long to draw).
int Refused(const std::string& reason) {
    Say(reason);
    return kRefused;
}

// The prefix is printed without a separator, so callers include their own trailing space; an empty
// one passes the line through as it is.
void PrintLine(std::FILE* stream, const char* prefix, const std::string& text) {
    std::fprintf(stream, "%s%s\n", prefix, text.c_str());
}

// The entries of the command line, their warnings on stderr; counts them so
// that a refusal GO makes without a word still gets one.
struct CommandEntries {
    int warnings = 0;
    TextEntries texts;
    CommandEntries(const RenderOptions& options, bool traced)
        : texts(
              options.entryTexts,
              [this, traced](const std::string& text) {
                  ++warnings;
                  // In a trace the warnings are lines of the trace itself.
                  if (traced)
                      PrintLine(stdout, "warning ", text);
                  else
                      Say("warning: " + text);
              },
              traced ? TextEntries::Report(
                           [](const std::string& line) { PrintLine(stdout, "", line); })
                     : nullptr) {}
};

int ReportRefusal(const CommandEntries& entries, const MechanismState& state) {
    if (entries.warnings == 0)
        Say(text::Format(text::Id::GoRefusesTheEntries, {RefusalReason(state, entries.texts)}));
    return kRefused;
}

// The accepted state of the command line's entries, or the exit status.
struct Applied {
    // `state` holds a result only while `status` is kDone; on the other paths it is a default
    // state that must not be drawn.
    int status = kDone;
    MechanismState state;
};
// Runs GO alone, without ticks, so the state is the one before the first frame. Everything that
// can go wrong is reported here, so a caller only passes a status other than kDone on and prints
// nothing more.
Applied Apply(const RenderOptions& options) {
    CommandEntries entries(options, false);
    // GO computes with the entries, so a floating-point error can arise before any drawing; it
    // ends the command with a status of its own, apart from a refusal.
    try {
        const AcceptedState applied = ApplyEntryTexts(entries.texts);
        if (!applied.accepted) return {ReportRefusal(entries, applied.state), {}};
        return {kDone, applied.state};
    } catch (const FloatingPointError& error) {
        return {ReportError(error), {}};
    }
}

// The list of a worksheet or overlay, or why it cannot be used: it cannot
// be read, or it is beyond the limits of a list (the exit status 66).
Expected<std::string> ReadList(const std::string& name) {
    Expected<std::string> text = ReadWholeFile(name, kMostListBytes);
    if (text && CountEntryLines(*text) > kMostListedCurves)
        text = Expected<std::string>::Failure(
            text::Format(text::Id::ListTooLong, {name, std::to_string(kMostListedCurves)}));
    if (!text) Say(text.Error());
    return text;
}

void PrintMessages(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) Say(message);
}

// Writes the document `draw` makes of the accepted entries. Each failure
// ends the command with its status: the entries refused or the drawing
// refused (1), a floating-point error (2), the file not written (73).
template <class Draw>
int WriteDrawing(const RenderOptions& options, Draw draw) {
    const Applied applied = Apply(options);
    if (applied.status != kDone) return applied.status;
    // Apply has caught its own errors by now; this block is for those raised while `draw` computes
    // the document. Nothing has been written at that point, so a failed drawing leaves the target
    // file as it was.
    try {
        const Expected<std::string> document = draw(applied.state);
        if (!document) return Refused(document.Error());
        return Written(WriteFileAtomically(options.file, *document));
    } catch (const FloatingPointError& error) {
        return ReportError(error);
    }
}

int PrintFacts(const RenderOptions& options) {
    const Applied applied = Apply(options);
    if (applied.status != kDone) return applied.status;
    std::fputs(FactsText(FactsOf(applied.state, options.entryTexts[EntryIndex(EntryField::L1)],
                                 options.entryTexts[EntryIndex(EntryField::L2)]))
                   .c_str(),
               stdout);
    return kDone;
}

int WritePathSvg(const RenderOptions& options) {
    const Applied applied = Apply(options);
    if (applied.status != kDone) return applied.status;
    const PathSvgOptions pathOptions{options.width, options.height, options.caption,
                                     options.stroke};
    const Expected<std::string> document = PathSvgDocument(applied.state, pathOptions);
    // An undrawable path ends here with its reason, before the density check, so a refused path
    // does not get that warning as well.
    if (!document) return Refused(document.Error());
    // Only a warning: the file is still written and the status does not change because of it.
    if (PathSvgFillsItsDisc(applied.state, pathOptions)) Say(kDenseWarning);
    return Written(WriteFileAtomically(options.file, *document));
}

int WriteMechanismSvg(const RenderOptions& options) {
    const Applied applied = Apply(options);
    if (applied.status != kDone) return applied.status;
    // The train is drawn at the angle from the options, not at the angle the state holds after GO.
    const Expected<std::string> document = MechanismSvgDocument(
        applied.state,
        MechanismSvgOptions{options.width, options.height, options.angle, options.stroke});
    if (!document) return Refused(document.Error());
    return Written(WriteFileAtomically(options.file, *document));
}

// The picture after each of the run's 301 ticks, as the window shows it.
int WriteAnimation(const RenderOptions& options) {
    const bool gif = options.output == RenderOptions::Output::Gif;
    if (!gif && options.file == "-") {
        Say(std::string(text::Get(text::Id::FramesNeedAFolder)));
        return kUsage;
    }
    CommandEntries entries(options, false);
    try {
        const AnimationOutcome outcome =
            WriteRunAnimation(entries.texts, gif ? AnimationKind::Gif : AnimationKind::Frames,
                              options.file, {}, options.show);
        switch (outcome.result) {
            case AnimationOutcome::Result::Refused:
                return ReportRefusal(entries, outcome.state);
            case AnimationOutcome::Result::CannotEncode:
                Say(outcome.failure);
                return kInternal;
            case AnimationOutcome::Result::CannotWrite:
                return Written(Status::Failure(outcome.failure));
            default:
                return kDone;
        }
    } catch (const FloatingPointError& error) {
        return ReportError(error);
    }
}

int WriteWorksheet(const RenderOptions& options) {
    // The PDF's words are UTF-8: a title given otherwise is refused, a
    // list's name of another encoding shown with replacement characters.
    if (!IsUtf8(options.title)) {
        Say(text::Format(text::Id::TitleNotUtf8, {options.title}));
        return kUsage;
    }
    const Expected<std::string> list = ReadList(options.entries);
    if (!list) return kNoInput;
    WorksheetOptions sheetOptions;
    sheetOptions.commonScale = options.commonScale;
    sheetOptions.stroke = options.stroke;
    sheetOptions.pdf = options.pdf;
    sheetOptions.page = options.page;
    sheetOptions.title =
        options.title.empty()
            ? WithReplacementCharacters(std::filesystem::path(options.entries).filename().string())
            : options.title;
    const Worksheet sheet = MakeWorksheet(*list, options.entries, sheetOptions);
    PrintMessages(sheet.messages);
    if (!sheet.document)  // the PDF's failure is among the messages
        return sheet.drawn == 0 ? Refused(sheet.document.Error()) : kInternal;
    return Written(WriteFileAtomically(options.file, *sheet.document));
}

int WriteOverlay(const RenderOptions& options) {
    const Expected<std::string> list = ReadList(options.entries);
    if (!list) return kNoInput;
    const Overlay overlay = MakeOverlay(
        *list, options.entries, OverlayOptions{options.width, options.height, options.stroke});
    // Printed before the document is checked, so what was said about the list is not lost when the
    // overlay is refused.
    PrintMessages(overlay.messages);
    if (!overlay.document) return Refused(overlay.document.Error());
    return Written(WriteFileAtomically(options.file, *overlay.document));
}

int WriteKinematicsCsv(const RenderOptions& options) {
    return WriteDrawing(options, [&](const MechanismState& state) -> Expected<std::string> {
        // ReadModifier accepts no count below 2, which leaves zero free to mean the frames of a
        // run instead of evenly spaced angles.
        return options.samples > 0 ? KinematicsCsvOfSamples(state, options.samples)
                                   : KinematicsCsvOfRun(state);
    });
}

int WritePlotsSvg(const RenderOptions& options) {
    KinematicsPlotsOptions plots;
    // The cursor depends on whether --angle was given, not on its value, so "--angle 0" draws a
    // cursor at 0 and no --angle draws none.
    plots.cursor = options.angleGiven;
    plots.angle = options.angle;
    return WriteDrawing(options, [&](const MechanismState& state) {
        // The SVG and the PDF take the same plot options, so the output alone decides which
        // function makes the document.
        return options.output == RenderOptions::Output::PlotsPdf ? KinematicsPlotsPdf(state, plots)
                                                                 : KinematicsPlotsSvg(state, plots);
    });
}

int WriteKinematicsSvg(const RenderOptions& options) {
    KinematicsSvgOptions figure;
    figure.angle = options.angle;
    return WriteDrawing(
        options, [&](const MechanismState& state) { return KinematicsSvgDocument(state, figure); });
}

// The entries that give the wished curve, one "v w l1 l2" line each.
int PrintDesign(const RenderOptions& options) {
    const Expected<CurveWish> wish = form::ReadCurveWish(options.file);
    if (!wish) {
        Say(wish.Error());
        return kUsage;
    }
    const std::vector<DesignCandidate> candidates = DesignCurves(*wish);
    if (candidates.empty())
        return Refused(text::Format(text::Id::DesignNoTrain, {std::to_string(wish->turns)}));
    std::fputs(DesignListText(candidates).c_str(), stdout);
    return kDone;
}

using Output = RenderOptions::Output;

// clang-format off
constexpr RenderOutput kOutputs[] = {
    {"--trace", Output::Trace, false, kFrame | kShow | kActions,
     "[ENTRIES] [--frame K | --actions LIST] [--show LIST]\n"
     "                      (--trace | --png FILE | --svg FILE | --lines)\n", "", RenderFrame},
    {"--png", Output::Png, true, kFrame | kShow | kActions, "", "", RenderFrame},
    {"--svg", Output::Svg, true, kFrame | kShow | kActions, "", "", RenderFrame},
    {"--lines", Output::Lines, false, kFrame | kShow | kActions, "",
     "  --lines              the two lines under the picture, as the window shows them\n",
     RenderFrame},
    {"--facts", Output::Facts, false, 0,
     "[ENTRIES] (--facts | --frames DIR | --gif FILE\n"
     "                      | --path-svg FILE [--size WxH] [--caption] [--stroke PX]\n"
     "                      | --mechanism-svg FILE [--angle DEG] [--size WxH] [--stroke PX])\n",
     "  --facts              the closed path's facts, one \"name value\" line each\n",
     PrintFacts},
    {"--path-svg", Output::PathSvg, true, kSize | kCaption | kStroke, "",
     "  --path-svg FILE      the closed path alone as a vector curve, fitted to WxH\n"
     "                       (default 800x800); --caption adds the entries and ratios\n",
     WritePathSvg},
    {"--mechanism-svg", Output::MechanismSvg, true, kSize | kAngle | kStroke, "",
     "  --mechanism-svg FILE the train at crank angle DEG (default 0), labelled\n",
     WriteMechanismSvg},
    {"--frames", Output::Frames, true, kShow, "",
     "  --frames DIR         the 301 frames of a run as DIR/frame-000.png ... frame-300.png\n",
     WriteAnimation},
    {"--gif", Output::Gif, true, kShow, "",
     "  --gif FILE           the 301 frames of a run as an animated GIF, 120 ms a frame;\n"
     "                       with --show, the constructions over each, as on the screen\n",
     WriteAnimation},
    {"--sheet", Output::Sheet, true, kList | kStroke | kCommonScale | kPage | kTitle,
     "--sheet FILE.svg|FILE.pdf --entries LIST [--common-scale]\n"
     "                      [--stroke PX] [--page A4|Letter] [--title TEXT]\n",
     "  --sheet FILE         a worksheet of the curves in LIST, one \"v w l1 l2\" line\n"
     "                       each; SVG, or PDF pages when FILE ends in .pdf\n",
     WriteWorksheet},
    {"--overlay", Output::Overlay, true, kList | kSize | kStroke,
     "--overlay FILE.svg --entries LIST [--size WxH] [--stroke PX]\n",
     "  --overlay FILE       the curves in LIST on one scale and centre, with a legend\n",
     WriteOverlay},
    {"--kinematics-csv", Output::KinematicsCsv, true, kSamples,
     "[ENTRIES] --kinematics-csv FILE [--samples N]\n",
     "  --kinematics-csv FILE  the tracer's position, velocity, acceleration, curvature\n"
     "                       and instant centre at each frame of a run, or at N crank\n"
     "                       angles evenly over the closed path (--samples N, 2 to 100000)\n",
     WriteKinematicsCsv},
    {"--plots-svg", Output::PlotsSvg, true, kAngle,
     "[ENTRIES] (--plots-svg | --plots-pdf) FILE [--angle DEG]\n",
     "  --plots-svg FILE     speed, acceleration and curvature against the crank angle,\n"
     "                       cusps and inflections marked, a cursor at DEG if given;\n"
     "                       --plots-pdf the same on an A5 PDF page\n",
     WritePlotsSvg},
    {"--plots-pdf", Output::PlotsPdf, true, kAngle, "", "", WritePlotsSvg},
    {"--kinematics-svg", Output::KinematicsSvg, true, kAngle,
     "[ENTRIES] --kinematics-svg FILE [--angle DEG]\n",
     "  --kinematics-svg FILE the train at crank angle DEG with velocities, accelerations,\n"
     "                       instant centre, centrodes, inflection and osculating circles\n",
     WriteKinematicsSvg},
    {"--map-svg", Output::MapSvg, true, 0,
     "[ENTRIES] (--map-svg | --map-pdf) FILE\n",
     "  --map-svg FILE       the whole family of paths as a map of i and |lambda|:\n"
     "                       curtate, looped and cusped, inflection points, roses,\n"
     "                       the named curves, and the entries marked; --map-pdf the\n"
     "                       same on an A4 page across\n",
     [](const RenderOptions& options) { return WriteDrawing(options, FamilyMapSvg); }},
    {"--map-pdf", Output::MapPdf, true, 0, "", "",
     [](const RenderOptions& options) { return WriteDrawing(options, FamilyMapPdf); }},
    {"--design", Output::Design, true, 0,
     "--design WISH\n",
     "  --design WISH        the entries whose path is the curve WISH describes, one\n"
     "                       \"v w l1 l2\" line each, the fewest crank turns first; WISH:\n"
     "                       a curve's name (astroid, cardioid, rose, ...), lobes=N,\n"
     "                       curtate|cusped|looped, inflections|no-inflections,\n"
     "                       radius=R (default 100), turns=N (default 3)\n",
     PrintDesign},
};
// clang-format on

}  // namespace

// The rows live as long as the program and do not move, so callers may keep pointers to them and
// compare rows by address, as the usage text does.
std::span<const RenderOutput> RenderOutputs() {
    return kOutputs;
}

// Matches the whole option text, case included; "--PNG" or a shortened name finds no row.
const RenderOutput* OutputNamed(std::string_view option) {
    for (const RenderOutput& row : kOutputs)
        if (row.option == option) return &row;
    // Null tells the parser that the option is not an output, and it then reads it as a modifier.
    return nullptr;
}

const RenderOutput& RowOf(Output output) {
    for (const RenderOutput& row : kOutputs)
        if (row.output == output) return row;
    // Help and Version have no row, so a caller has to deal with them before asking for one.
    throw std::invalid_argument("no output row for this output");
}

}  // namespace zirkota
