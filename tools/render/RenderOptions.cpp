#include "RenderOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "DrawingArea.h"
#include "KinematicsCsv.h"

namespace zirkota {

namespace {

using Output = RenderOptions::Output;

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

// An optional '-', digits, and optionally '.' and more digits, within
// [low, high]; no exponent, no spaces.
std::optional<Extended> ParseDecimal(const std::string& text, Extended low, Extended high) {
    const bool negative = !text.empty() && text[0] == '-';
    std::int64_t digits = 0, scale = 1;
    int count = 0;
    bool fraction = false;
    for (std::size_t k = negative ? 1 : 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 12) return std::nullopt;
        digits = digits * 10 + (c - '0');
        if (fraction) scale *= 10;
    }
    if (count == 0) return std::nullopt;
    // One division, so "0.05" is the nearest value to 0.05 like the literal.
    Extended value = static_cast<Extended>(digits) / static_cast<Extended>(scale);
    if (negative) value = -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

struct OutputOption {
    const char* name;
    Output output;
    bool takesFile;
};
constexpr OutputOption kOutputs[] = {
    {"--trace", Output::Trace, false},     {"--png", Output::Png, true},
    {"--svg", Output::Svg, true},          {"--facts", Output::Facts, false},
    {"--path-svg", Output::PathSvg, true}, {"--mechanism-svg", Output::MechanismSvg, true},
    {"--frames", Output::Frames, true},    {"--gif", Output::Gif, true},
    {"--sheet", Output::Sheet, true},      {"--overlay", Output::Overlay, true},
};
// The kinematics of the train, and the option that only they take.
constexpr OutputOption kKinematicsOutputs[] = {
    {"--kinematics-csv", Output::KinematicsCsv, true},
    {"--plots-svg", Output::PlotsSvg, true},
    {"--kinematics-svg", Output::KinematicsSvg, true},
    {"--plots-pdf", Output::PlotsPdf, true},
};
constexpr const char* kKinematicsValued[] = {"--samples"};
constexpr const char* kChooseOne =
    "give one of --trace, --png, --svg, --facts, --path-svg, --mechanism-svg, --frames, "
    "--gif, --sheet, --overlay, --kinematics-csv, --plots-svg, --plots-pdf and --kinematics-svg";

// The options that take a value, besides the outputs that take a file.
constexpr const char* kValued[] = {"--v",      "--w",    "--l1",      "--l2",
                                   "--frame",  "--size", "--entries", "--angle",
                                   "--stroke", "--page", "--title"};
constexpr const char* kFlags[] = {"--trace", "--facts", "--caption", "--common-scale",
                                  "--help",  "-h",      "--version"};

template <std::size_t N>
bool Among(const std::string& name, const char* const (&names)[N]) {
    for (const char* candidate : names)
        if (name == candidate) return true;
    return false;
}

const OutputOption* OutputNamed(const std::string& name) {
    for (const OutputOption& candidate : kOutputs)
        if (name == candidate.name) return &candidate;
    for (const OutputOption& candidate : kKinematicsOutputs)
        if (name == candidate.name) return &candidate;
    return nullptr;
}

// True when `text` ends in `end`, a lower-case extension, in any case:
// "t.PDF" is a PDF as "t.pdf" is.
bool EndsWithInAnyCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    for (std::size_t k = 0; k < end.size(); ++k) {
        const char c = text[text.size() - end.size() + k];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != end[k]) return false;
    }
    return true;
}

// The reason in one printable line: a control character of an echoed
// argument is shown as an escape ("\\n", "\\x1b").
Expected<RenderOptions> Bad(const std::string& reason) {
    std::string line;
    for (unsigned char c : reason) {
        if (c == '\n') {
            line += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            line += escape;
        } else {
            line += static_cast<char>(c);
        }
    }
    return Expected<RenderOptions>::Failure(line);
}

// Which options go with which outputs, checked once every option is read.
struct Given {
    bool output = false, entries = false, frame = false, size = false, list = false;
    bool angle = false, stroke = false, page = false, title = false, samples = false;
};

Expected<RenderOptions> CheckCombination(RenderOptions options, const Given& given) {
    const Output out = options.output;
    const bool oneFrame = out == Output::Trace || out == Output::Png || out == Output::Svg;
    const bool fromList = out == Output::Sheet || out == Output::Overlay;
    const bool sized =
        out == Output::PathSvg || out == Output::MechanismSvg || out == Output::Overlay;
    const bool vector = sized || out == Output::Sheet;
    if (given.frame && !oneFrame) return Bad("--frame goes with --trace, --png and --svg");
    if (given.size && !sized)
        return Bad("--size goes with --path-svg, --mechanism-svg and --overlay");
    if (options.caption && out != Output::PathSvg) return Bad("--caption goes with --path-svg");
    if (given.angle && out != Output::MechanismSvg && out != Output::PlotsSvg &&
        out != Output::PlotsPdf && out != Output::KinematicsSvg)
        return Bad(
            "--angle goes with --mechanism-svg, --plots-svg, --plots-pdf and --kinematics-svg");
    if (given.stroke && !vector)
        return Bad("--stroke goes with --path-svg, --mechanism-svg, --sheet and --overlay");
    if (given.list != fromList)
        return Bad("--sheet and --overlay take their curves from --entries LIST");
    if (given.entries && fromList)
        return Bad(
            "the list gives the entries of --sheet and --overlay, not --v, --w, --l1 and --l2");
    if (options.commonScale && out != Output::Sheet) return Bad("--common-scale goes with --sheet");
    if (given.samples && out != Output::KinematicsCsv)
        return Bad("--samples goes with --kinematics-csv");
    options.pdf = out == Output::Sheet && EndsWithInAnyCase(options.file, ".pdf");
    options.angleGiven = given.angle;
    if ((given.page || given.title) && !options.pdf)
        return Bad("--page and --title go with a PDF sheet (--sheet FILE.pdf)");
    return options;
}

}  // namespace

std::string RenderVersion() {
    return std::string("zirkota-render ") + ZIRKOTA_VERSION;
}

Expected<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args) {
    RenderOptions options;
    Given given;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string name = args[k];
        std::optional<std::string> value;
        if (const std::size_t eq = name.find('=');
            name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OutputOption* output = OutputNamed(name);
        const bool flag = Among(name, kFlags);
        const bool valued =
            Among(name, kValued) || Among(name, kKinematicsValued) || (output && output->takesFile);
        if (!flag && !valued) {
            if (!name.empty() && name[0] == '-') return Bad("unknown option " + name);
            return Bad("unexpected argument '" + name + "'");
        }
        if (name == "--help" || name == "-h" || name == "--version") {
            if (value) return Bad(name + " takes no value");
            RenderOptions shown;
            shown.output = name == "--version" ? Output::Version : Output::Help;
            return shown;
        }
        // The next argument is taken whole, so entry texts may begin with '-'
        // or be empty.
        if (valued && !value) {
            if (k + 1 >= args.size()) return Bad("option " + name + " needs a value");
            value = args[++k];
        }
        if (flag && value) return Bad(name + " takes no value");

        if (name == "--v" || name == "--w" || name == "--l1" || name == "--l2") {
            (name == "--v"    ? options.v
             : name == "--w"  ? options.w
             : name == "--l1" ? options.l1
                              : options.l2) = *value;
            given.entries = true;
        } else if (name == "--frame") {
            const std::optional<int> frame = ParseWhole(*value, 0, kFramesPerRun);
            if (!frame) return Bad("--frame takes a whole number from 0 to 300");
            options.frame = *frame;
            given.frame = true;
        } else if (name == "--size") {
            const std::size_t x = value->find('x');
            const std::optional<int> width =
                x == std::string::npos ? std::nullopt
                                       : ParseWhole(value->substr(0, x), kMinSide, kMaxSide);
            const std::optional<int> height =
                x == std::string::npos ? std::nullopt
                                       : ParseWhole(value->substr(x + 1), kMinSide, kMaxSide);
            if (!width || !height)
                return Bad("--size takes WxH, each from " + std::to_string(kMinSide) + " to " +
                           std::to_string(kMaxSide) + " pixels");
            options.width = *width;
            options.height = *height;
            given.size = true;
        } else if (name == "--angle") {
            const std::optional<CrankAngle> angle = ParseCrankAngle(*value);
            if (!angle)
                return Bad(
                    "--angle takes degrees, a finite decimal number such as 30, -12.5 or 1e3");
            options.angle = *angle;
            given.angle = true;
        } else if (name == "--stroke") {
            const std::optional<Extended> stroke = ParseDecimal(*value, kThinnestStroke, 50);
            if (!stroke) return Bad("--stroke takes a width in pixels from 0.05 to 50");
            options.stroke = *stroke;
            given.stroke = true;
        } else if (name == "--samples") {
            const std::optional<int> samples = ParseWhole(*value, 2, kMostKinematicsSamples);
            if (!samples)
                return Bad("--samples takes a whole number of rows from 2 to " +
                           std::to_string(kMostKinematicsSamples));
            options.samples = *samples;
            given.samples = true;
        } else if (name == "--page") {
            if (*value != "A4" && *value != "Letter") return Bad("--page takes A4 or Letter");
            options.page = *value == "A4" ? PageSize::A4 : PageSize::Letter;
            given.page = true;
        } else if (name == "--title") {
            options.title = *value;
            given.title = true;
        } else if (name == "--caption") {
            options.caption = true;
        } else if (name == "--common-scale") {
            options.commonScale = true;
        } else if (name == "--entries") {
            options.entries = *value;
            given.list = true;
        } else {  // an output
            if (given.output) return Bad(kChooseOne);
            given.output = true;
            options.output = output->output;
            if (output->takesFile) {
                options.file = *value;
                if (options.file.empty()) return Bad(name + " needs a file name");
            }
        }
    }
    if (!given.output) return Bad(kChooseOne);
    return CheckCombination(std::move(options), given);
}

}  // namespace zirkota
