// zirkota-render: the window's pictures, and more, without a window.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Commands.h"
#include "RenderOptions.h"

int main(int argc, char** argv) {
    using namespace zirkota;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseRenderOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "zirkota-render: %s\n%s", error.c_str(), kRenderUsage);
        return kUsage;
    }
    try {
        switch (options->output) {
            case RenderOptions::Output::Facts:
                return PrintFacts(*options);
            case RenderOptions::Output::PathSvg:
                return WritePathSvg(*options);
            case RenderOptions::Output::Frames:
            case RenderOptions::Output::Gif:
                return WriteAnimation(*options);
            case RenderOptions::Output::Sheet:
                return WriteWorksheet(*options);
            default:
                return RenderFrame(*options);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zirkota-render: %s\n", e.what());
        return kCannotWrite;
    }
}
