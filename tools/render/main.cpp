// zirkota-render: draws one frame of a run without a window.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "ErrorText.h"
#include "ExtendedMath.h"
#include "FileOutput.h"
#include "FrameDrawing.h"
#include "HeadlessPorts.h"
#include "ManualTimer.h"
#include "PixelCanvas.h"
#include "PngWriter.h"
#include "RecordingCanvas.h"
#include "RenderOptions.h"
#include "RunControl.h"
#include "StateDump.h"
#include "SvgCanvas.h"

namespace {

enum ExitCode { kDrawn = 0, kRefused = 1, kFloatError = 2, kCannotWrite = 73, kUsage = 64 };

// Runs GO and the ticks before frame K through run control, as the window
// would, then draws frame K itself so that the state shows that frame's angle
// and count (frameCount = K) rather than the advance after it.
int Render(const zirkota::RenderOptions& options) {
    using namespace zirkota;
    const bool trace = options.output == RenderOptions::Output::Trace;
    CommandLineEntries entries(options.v, options.w, options.l1, options.l2,
                               trace ? stdout : nullptr, trace ? nullptr : stderr);
    PixelCanvas pixels;
    RecordingCanvas recording;
    // The picture keeps what earlier frames left outside the erase disc, so the
    // pixels come from every tick; the other outputs need only the last frame.
    const bool png = options.output == RenderOptions::Output::Png;
    Canvas& canvas = png ? static_cast<Canvas&>(pixels) : recording;

    MechanismState state;
    FlagSwitch go(true), stop(false), refresh(false);
    ManualTimer timer;
    MiddleSpeed speed;
    NoWindow window;
    RunControl run(state, RunPorts{go, stop, refresh, timer, speed, window, entries, canvas});
    try {
        run.FormActivate();
        run.Button1Click();
        if (!timer.Enabled()) return kRefused;
        for (int k = 0; k < options.frame; ++k) run.Timer1Timer();
        recording.Clear();
        EraseFrame(state, canvas);
        DrawFrame(state, canvas);
    } catch (const FloatingPointError& error) {
        const std::string text = ErrorBoxText(error.what());
        if (trace)
            std::printf("error %s\n", text.c_str());
        else
            std::fprintf(stderr, "zirkota-render: error: %s\n", text.c_str());
        return kFloatError;
    }

    std::string failure;
    switch (options.output) {
        case RenderOptions::Output::Trace:
            std::fputs(recording.Text().c_str(), stdout);
            std::fputs(StateDump(state).c_str(), stdout);
            break;
        case RenderOptions::Output::Png:
            failure = WritePng(pixels, options.file);
            break;
        case RenderOptions::Output::Svg: {
            SvgCanvas svg;
            for (const CanvasCall& call : recording.Calls()) Replay(call, svg);
            failure = WriteFileAtomically(options.file, svg.Document());
            break;
        }
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "zirkota-render: %s\n", failure.c_str());
        return kCannotWrite;
    }
    return kDrawn;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = zirkota::ParseRenderOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "zirkota-render: %s\n%s", error.c_str(), zirkota::kRenderUsage);
        return kUsage;
    }
    try {
        return Render(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zirkota-render: %s\n", e.what());
        return kCannotWrite;
    }
}
