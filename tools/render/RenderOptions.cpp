#include "RenderOptions.h"

#include <cstddef>

#include "DrawingArea.h"

namespace zirkota {

namespace {
// Plain decimal digits only, from `low` to `high`.
std::optional<int> ParseWhole(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

struct OutputOption {
    const char* name;
    RenderOptions::Output output;
    bool takesFile;
};
constexpr OutputOption kOutputs[] = {
    {"--trace", RenderOptions::Output::Trace, false},
    {"--png", RenderOptions::Output::Png, true},
    {"--svg", RenderOptions::Output::Svg, true},
    {"--facts", RenderOptions::Output::Facts, false},
    {"--path-svg", RenderOptions::Output::PathSvg, true},
    {"--frames", RenderOptions::Output::Frames, true},
    {"--gif", RenderOptions::Output::Gif, true},
    {"--sheet", RenderOptions::Output::Sheet, true},
};
constexpr const char* kChooseOne =
    "give one of --trace, --png, --svg, --facts, --path-svg, --frames, --gif and --sheet";
}  // namespace

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    RenderOptions options;
    bool haveOutput = false;
    bool haveEntries = false, haveFrame = false, haveSize = false, haveList = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string name = args[k];
        std::optional<std::string> value;
        if (const std::size_t eq = name.find('=');
            name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        // Every option but the flags takes a value; the next argument is
        // taken whole, so entry texts may begin with '-' or be empty.
        const bool takesValue = name != "--trace" && name != "--facts" && name != "--caption";
        if (takesValue && !value) {
            if (k + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = args[++k];
        }
        if (!takesValue && value) {
            error = name + " takes no value";
            return std::nullopt;
        }
        const OutputOption* output = nullptr;
        for (const OutputOption& candidate : kOutputs)
            if (name == candidate.name) output = &candidate;
        if (name == "--v" || name == "--w" || name == "--l1" || name == "--l2") {
            (name == "--v"    ? options.v
             : name == "--w"  ? options.w
             : name == "--l1" ? options.l1
                              : options.l2) = *value;
            haveEntries = true;
        } else if (name == "--frame") {
            const std::optional<int> frame = ParseWhole(*value, 0, kFramesPerRun);
            if (!frame) {
                error = "--frame takes a whole number from 0 to 300";
                return std::nullopt;
            }
            options.frame = *frame;
            haveFrame = true;
        } else if (name == "--size") {
            const std::size_t x = value->find('x');
            const std::optional<int> width =
                x == std::string::npos ? std::nullopt
                                       : ParseWhole(value->substr(0, x), kMinSide, kMaxSide);
            const std::optional<int> height =
                x == std::string::npos ? std::nullopt
                                       : ParseWhole(value->substr(x + 1), kMinSide, kMaxSide);
            if (!width || !height) {
                error = "--size takes WxH, each from " + std::to_string(kMinSide) + " to " +
                        std::to_string(kMaxSide) + " pixels";
                return std::nullopt;
            }
            options.width = *width;
            options.height = *height;
            haveSize = true;
        } else if (name == "--caption") {
            options.caption = true;
        } else if (name == "--entries") {
            options.entries = *value;
            haveList = true;
        } else if (output) {
            if (haveOutput) {
                error = kChooseOne;
                return std::nullopt;
            }
            haveOutput = true;
            options.output = output->output;
            if (output->takesFile) {
                options.file = *value;
                if (options.file.empty()) {
                    error = name + " needs a file name";
                    return std::nullopt;
                }
            }
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    if (!haveOutput) {
        error = kChooseOne;
        return std::nullopt;
    }
    using Output = RenderOptions::Output;
    const Output out = options.output;
    const bool oneFrame = out == Output::Trace || out == Output::Png || out == Output::Svg;
    if (haveFrame && !oneFrame) {
        error = "--frame goes with --trace, --png and --svg";
        return std::nullopt;
    }
    if ((haveSize || options.caption) && out != Output::PathSvg) {
        error = "--size and --caption go with --path-svg";
        return std::nullopt;
    }
    if (haveList != (out == Output::Sheet)) {
        error = "--sheet and --entries go together";
        return std::nullopt;
    }
    if (haveEntries && out == Output::Sheet) {
        error = "--sheet takes its entries from the list, not from --v, --w, --l1 and --l2";
        return std::nullopt;
    }
    return options;
}

}  // namespace zirkota
