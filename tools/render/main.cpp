// zirkota-render: the window's pictures, and more, without a window.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "form/ExitStatus.h"
#include "outputs/FileOutput.h"
#include "outputs/PrintableText.h"
#include "render/Commands.h"
#include "render/RenderOptions.h"
#include "text/Language.h"
#include "text/Texts.h"

namespace {

int Run(const zirkota::RenderOptions& options) {
    using namespace zirkota;
    switch (options.output) {
        case RenderOptions::Output::Help:
            std::fputs(RenderUsage().c_str(), stdout);
            return kDone;
        case RenderOptions::Output::Version:
            std::printf("%s\n", RenderVersion().c_str());
            return kDone;
        default:
            return RowOf(options.output).command(options);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zirkota;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Expected<RenderOptions> options = ParseRenderOptions(args);
    if (!options) {
        SayLine(stderr, "zirkota-render", options.Error());
        std::fputs(RenderUsage().c_str(), stderr);
        return kUsage;
    }
    // The pictures' and messages' texts; the machine names (--facts, the CSV
    // header) and the classic form's captions stay as they are.
    if (!options->language.empty()) text::SetLanguage(options->language);
    // A write cut short by Ctrl+C or a kill leaves no temporary file behind.
    RemoveTemporaryFileOnSignals();
    // A FIFO with no program at its other end is waited for, not in silence.
    SetWaitingNotice([](const std::string& path, Waiting waiting) {
        SayLine(stderr, "zirkota-render",
                text::Format(waiting == Waiting::ForReader ? text::Id::WaitingForReader
                                                           : text::Id::WaitingForWriter,
                             {path}));
    });
    // Failures to write are reported where they happen (73); what arrives
    // here is the program's own failure.
    try {
        return Run(*options);
    } catch (const std::bad_alloc&) {
        std::fputs("zirkota-render: out of memory\n", stderr);
        return kNoMemory;
    } catch (const std::exception& e) {
        SayLine(stderr, "zirkota-render", std::string("internal error: ") + e.what());
        return kInternal;
    }
}
