#include "Commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "Animation.h"
#include "CurveFacts.h"
#include "ErrorText.h"
#include "ExtendedMath.h"
#include "FileOutput.h"
#include "FrameDrawing.h"
#include "HeadlessRun.h"
#include "PathSvg.h"
#include "PixelCanvas.h"
#include "PngWriter.h"
#include "RecordingCanvas.h"
#include "StateDump.h"
#include "SvgCanvas.h"
#include "TextEntries.h"
#include "Worksheet.h"

namespace zirkota {

namespace {

int ReportError(const FloatingPointError& error) {
    std::fprintf(stderr, "zirkota-render: error: %s\n", ErrorBoxText(error.what()).c_str());
    return kFloatError;
}

int ReportFailure(const std::string& failure) {
    if (failure.empty()) return kDone;
    std::fprintf(stderr, "zirkota-render: %s\n", failure.c_str());
    return kCannotWrite;
}

void PrintLine(std::FILE* stream, const char* prefix, const std::string& text) {
    std::fprintf(stream, "%s%s\n", prefix, text.c_str());
}

// The entries of the command line, their warnings on stderr.
TextEntries EntriesOf(const RenderOptions& options) {
    return TextEntries(options.v, options.w, options.l1, options.l2, [](const std::string& text) {
        PrintLine(stderr, "zirkota-render: warning: ", text);
    });
}

// For a trace, warnings and display texts are lines of the trace itself.
TextEntries TracedEntriesOf(const RenderOptions& options) {
    return TextEntries(
        options.v, options.w, options.l1, options.l2,
        [](const std::string& text) { PrintLine(stdout, "warning ", text); },
        [](const std::string& line) { PrintLine(stdout, "", line); });
}

}  // namespace

// Runs GO and the ticks before frame K through run control, as the window
// would, then draws frame K itself so that the state shows that frame's angle
// and count (frameCount = K) rather than the advance after it.
int RenderFrame(const RenderOptions& options) {
    const bool trace = options.output == RenderOptions::Output::Trace;
    TextEntries entries = trace ? TracedEntriesOf(options) : EntriesOf(options);
    PixelCanvas pixels;
    RecordingCanvas recording;
    // The picture keeps what earlier frames left outside the erase disc, so the
    // pixels come from every tick; the other outputs need only the last frame.
    const bool png = options.output == RenderOptions::Output::Png;
    Canvas& canvas = png ? static_cast<Canvas&>(pixels) : recording;
    HeadlessRun run(entries, canvas);
    try {
        if (!run.Go()) return kRefused;
        for (int k = 0; k < options.frame; ++k) run.Tick();
        recording.Clear();
        EraseFrame(run.State(), canvas);
        DrawFrame(run.State(), canvas);
    } catch (const FloatingPointError& error) {
        if (!trace) return ReportError(error);
        std::printf("error %s\n", ErrorBoxText(error.what()).c_str());
        return kFloatError;
    }

    switch (options.output) {
        case RenderOptions::Output::Png:
            return ReportFailure(WritePng(pixels, options.file));
        case RenderOptions::Output::Svg: {
            SvgCanvas svg;
            for (const CanvasCall& call : recording.Calls()) Replay(call, svg);
            return ReportFailure(WriteFileAtomically(options.file, svg.Document()));
        }
        default:
            std::fputs(recording.Text().c_str(), stdout);
            std::fputs(StateDump(run.State()).c_str(), stdout);
            return kDone;
    }
}

int PrintFacts(const RenderOptions& options) {
    TextEntries entries = EntriesOf(options);
    try {
        const AcceptedState applied = ApplyEntryTexts(entries);
        if (!applied.accepted) return kRefused;
        std::fputs(FactsText(FactsOf(applied.state)).c_str(), stdout);
        return kDone;
    } catch (const FloatingPointError& error) {
        return ReportError(error);
    }
}

int WritePathSvg(const RenderOptions& options) {
    TextEntries entries = EntriesOf(options);
    std::string document, error;
    try {
        const AcceptedState applied = ApplyEntryTexts(entries);
        if (!applied.accepted) return kRefused;
        document = PathSvgDocument(
            applied.state, PathSvgOptions{options.width, options.height, options.caption}, error);
    } catch (const FloatingPointError& failure) {
        return ReportError(failure);
    }
    if (document.empty()) {
        std::fprintf(stderr, "zirkota-render: %s\n", error.c_str());
        return kRefused;
    }
    return ReportFailure(WriteFileAtomically(options.file, document));
}

// The picture after each of the run's 301 ticks, as the window shows it.
int WriteAnimation(const RenderOptions& options) {
    const bool gif = options.output == RenderOptions::Output::Gif;
    TextEntries entries = EntriesOf(options);
    PixelCanvas pixels;
    HeadlessRun run(entries, pixels);
    const std::filesystem::path folder = options.file;
    GifAnimation animation(pixels.Width(), pixels.Height());
    try {
        if (!run.Go()) return kRefused;
        if (!gif) {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            if (error) return ReportFailure("cannot make " + options.file + ": " + error.message());
        }
        for (int frame = 0; run.Tick(); ++frame) {
            const std::string failure =
                gif ? animation.AddFrame(pixels)
                    : WritePng(pixels, (folder / FrameFileName(frame)).string());
            if (!failure.empty()) return ReportFailure(failure);
        }
    } catch (const FloatingPointError& error) {
        return ReportError(error);
    }
    if (!gif) return kDone;
    if (const std::string failure = animation.Finish(); !failure.empty())
        return ReportFailure(failure);
    return ReportFailure(WriteFileAtomically(options.file, animation.Bytes()));
}

int WriteWorksheet(const RenderOptions& options) {
    std::ifstream in(options.entries, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zirkota-render: cannot read %s\n", options.entries.c_str());
        return kNoInput;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const Worksheet sheet = MakeWorksheet(text.str(), options.entries);
    for (const std::string& message : sheet.messages) std::fprintf(stderr, "%s\n", message.c_str());
    if (sheet.drawn == 0) {
        std::fprintf(stderr, "zirkota-render: no curve in %s could be drawn\n",
                     options.entries.c_str());
        return kRefused;
    }
    return ReportFailure(WriteFileAtomically(options.file, sheet.document));
}

}  // namespace zirkota
