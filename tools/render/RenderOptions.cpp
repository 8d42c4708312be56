#include "RenderOptions.h"

#include <cstddef>

namespace zirkota {

namespace {
// 0..300, plain decimal digits only.
std::optional<int> ParseFrame(const std::string& text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 300) return std::nullopt;
    return value;
}
}  // namespace

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    RenderOptions options;
    bool haveOutput = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string name = args[k];
        std::optional<std::string> value;
        if (const std::size_t eq = name.find('=');
            name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        // Every option but --trace takes a value; the next argument is taken
        // whole, so entry texts may begin with '-' or be empty.
        const bool takesValue = name != "--trace";
        if (takesValue && !value) {
            if (k + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = args[++k];
        }
        if (!takesValue && value) {
            error = "--trace takes no value";
            return std::nullopt;
        }
        auto setOutput = [&](RenderOptions::Output output) {
            if (haveOutput) return false;
            haveOutput = true;
            options.output = output;
            if (value) options.file = *value;
            return true;
        };
        if (name == "--v") {
            options.v = *value;
        } else if (name == "--w") {
            options.w = *value;
        } else if (name == "--l1") {
            options.l1 = *value;
        } else if (name == "--l2") {
            options.l2 = *value;
        } else if (name == "--frame") {
            const std::optional<int> frame = ParseFrame(*value);
            if (!frame) {
                error = "--frame takes a whole number from 0 to 300";
                return std::nullopt;
            }
            options.frame = *frame;
        } else if (name == "--trace" || name == "--png" || name == "--svg") {
            const auto output = name == "--trace" ? RenderOptions::Output::Trace
                                : name == "--png" ? RenderOptions::Output::Png
                                                  : RenderOptions::Output::Svg;
            if (!setOutput(output)) {
                error = "give one of --trace, --png and --svg";
                return std::nullopt;
            }
            if (output != RenderOptions::Output::Trace && options.file.empty()) {
                error = name + " needs a file name";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    if (!haveOutput) {
        error = "give one of --trace, --png and --svg";
        return std::nullopt;
    }
    return options;
}

}  // namespace zirkota
