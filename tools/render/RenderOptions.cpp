#include "render/RenderOptions.h"

#include "form/ViewOptionList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "form/EntryOptions.h"
#include "form/NumberGrammar.h"
#include "form/ViewOptionList.h"
#include "model/DrawingArea.h"
#include "outputs/KinematicsCsv.h"
#include "render/Commands.h"
#include "text/Language.h"

namespace zirkota {

namespace {

using Output = RenderOptions::Output;

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;
constexpr form::WholeRange kSides{kMinSide, kMaxSide};

// Said in two places: when another output is given, through the modifier table, and when the sheet
// turns out to be an SVG.
constexpr std::string_view kPdfOnly = "--page and --title go with a PDF sheet (--sheet FILE.pdf)";

// The options that modify an output: whether a value follows, the refusal
// when no output that takes them is given ("": "NAME goes with OUTPUTS"),
// and their own lines of the usage text, which follow the last output that
// takes them. Their order is the order of the combination checks.
struct ModifierOption {
    std::string_view name;
    Modifier flag;
    bool takesValue;
    std::string_view refusal;
    std::string_view usage;
};
constexpr ModifierOption kModifiers[] = {
    {"--frame", kFrame, true, "", ""},
    {"--size", kSize, true, "", ""},
    {"--caption", kCaption, false, "", ""},
    {"--angle", kAngle, true, "", ""},
    {"--stroke", kStroke, true, "",
     "  --stroke PX          the path's line width in the vector outputs (default 1)\n"},
    {"--entries", kList, true, "", ""},
    {"--common-scale", kCommonScale, false, "",
     "  --common-scale       every cell of the sheet on one scale\n"},
    {"--samples", kSamples, true, "", ""},
    {"--show", kShow, true, "",
     "  --show LIST          draw velocity, pole and/or curvature (comma-separated)\n"
     "                       over the frame, as the window's Show menu does\n"},
    {"--actions", kActions, true, "",
     "  --actions LIST       replay what a user does instead of GO and the ticks\n"
     "                       (';'-separated: go, stop, refresh, tick N, step 1, step -1,\n"
     "                       v TEXT, w TEXT, l1 TEXT, l2 TEXT, speed N, show LIST,\n"
     "                       set ENTRY TEXT, drag X,Y X,Y ..., undo, redo);\n"
     "                       the boxes go to stderr, the picture is the screen's\n"},
    {"--page", kPage, true, kPdfOnly, ""},
    {"--title", kTitle, true, kPdfOnly, ""},
};

// Every option the renderer knows, for the shared reader.
std::vector<form::OptionName> KnownOptions() {
    std::vector<form::OptionName> known = form::EntryOptionNames();
    for (const ModifierOption& modifier : kModifiers)
        known.push_back({modifier.name, modifier.takesValue});
    for (const RenderOutput& output : RenderOutputs())
        known.push_back({output.option, output.takesFile});
    known.insert(known.end(),
                 {{"--help", false}, {"-h", false}, {"--version", false}, {"--lang", true}});
    return known;
}

// The outputs that take any of `modifiers`, as "--a, --b and --c".
std::string OutputsTaking(unsigned modifiers) {
    // Keeps the order of the output table: for kList the result names --sheet and --overlay.
    std::vector<std::string_view> names;
    for (const RenderOutput& output : RenderOutputs())
        if ((output.modifiers & modifiers) != 0) names.push_back(output.option);
    return form::JoinedWithAnd(names);
}

// The refusal when no output, or more than one, is given.
std::string ChooseOne() {
    // The names come from the table, so the message lists a new output as soon as it has a row.
    std::vector<std::string_view> names;
    for (const RenderOutput& output : RenderOutputs()) names.push_back(output.option);
    return "give one of " + form::JoinedWithAnd(names);
}

// True when `text` ends in `end`, a lower-case extension, in any case:
// "t.PDF" is a PDF as "t.pdf" is.
bool EndsWithInAnyCase(const std::string& text, const std::string& end) {
    // A text shorter than the ending cannot match, and the subtraction below would wrap around for
    // it.
    if (text.size() < end.size()) return false;
    for (std::size_t k = 0; k < end.size(); ++k) {
        // Compares from the end: for "t.PDF" and ".pdf" the first character looked at is the one
        // at index 1, the point.
        const char c = text[text.size() - end.size() + k];
        // Only the letters A to Z are lowered, so the result does not depend on the locale.
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != end[k]) return false;
    }
    return true;
}

// The reason in one printable line: a control character of an echoed
// argument is shown as an escape ("\\n", "\\x1b").
Expected<RenderOptions> Bad(const std::string& reason) {
    std::string line;
    // The bytes are taken as unsigned: as signed values, those above 0x7F could be negative, fall
    // below 0x20 and be escaped, which would break UTF-8 names in a message.
    for (unsigned char c : reason) {
        if (c == '\n') {
            line += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            // The longest escape, such as \x1b, takes four characters and the terminator, so eight
            // bytes are enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            line += escape;
        } else {
            line += static_cast<char>(c);
        }
    }
    return Expected<RenderOptions>::Failure(line);
}

// Reads the value of a modifier into the options.
Status ReadModifier(Modifier modifier, const std::string& value, RenderOptions& options) {
    switch (modifier) {
        case kFrame: {
            const Expected<int> frame = form::ReadWhole("--frame", value, {0, kFramesPerRun});
            if (!frame) return Status::Failure(frame.Error());
            options.frame = *frame;
            break;
        }
        case kSize: {
            const std::size_t x = value.find('x');
            const std::optional<int> width =
                x == std::string::npos ? std::nullopt
                                       : form::ReadWholeNumber(value.substr(0, x), kSides);
            const std::optional<int> height =
                x == std::string::npos ? std::nullopt
                                       : form::ReadWholeNumber(value.substr(x + 1), kSides);
            if (!width || !height)
                return Status::Failure("--size takes WxH, each from " + std::to_string(kMinSide) +
                                       " to " + std::to_string(kMaxSide) + " pixels");
            options.width = *width;
            options.height = *height;
            break;
        }
        case kCaption:
            options.caption = true;
            break;
        case kAngle: {
            const std::optional<CrankAngle> angle = ParseCrankAngle(value);
            if (!angle)
                return Status::Failure(
                    "--angle takes degrees, a finite decimal number such as 30, -12.5 or 1e3");
            options.angle = *angle;
            break;
        }
        case kStroke: {
            const std::optional<Extended> stroke =
                form::ReadDecimalNumber(value, kThinnestStroke, 50);
            if (!stroke) return Status::Failure("--stroke takes a width in pixels from 0.05 to 50");
            options.stroke = *stroke;
            break;
        }
        case kList:
            options.entries = value;
            break;
        case kCommonScale:
            options.commonScale = true;
            break;
        case kSamples: {
            const std::optional<int> samples =
                form::ReadWholeNumber(value, {2, kMostKinematicsSamples});
            if (!samples)
                return Status::Failure("--samples takes a whole number of rows from 2 to " +
                                       std::to_string(kMostKinematicsSamples));
            options.samples = *samples;
            break;
        }
        case kPage:
            if (value != "A4" && value != "Letter")
                return Status::Failure("--page takes A4 or Letter");
            options.page = value == "A4" ? PageSize::A4 : PageSize::Letter;
            break;
        case kTitle:
            options.title = value;
            break;
        case kShow: {
            const Expected<ViewOptions> show = form::ParseViewOptionList(value);
            if (!show) return Status::Failure(show.Error());
            options.show = *show;
            break;
        }
        case kActions: {
            Expected<std::vector<SceneAction>> actions = ParseSceneActions(value);
            if (!actions) return Status::Failure(actions.Error());
            options.actions = std::move(*actions);
            options.scripted = true;
            break;
        }
    }
    return {};
}

// Which options go with the output, checked once every option is read:
// each modifier with an output that takes it, and a list (and no entry
// options) with the outputs that draw a list.
Expected<RenderOptions> CheckCombination(RenderOptions options, const RenderOutput& output,
                                         unsigned given, bool entriesGiven) {
    for (const ModifierOption& modifier : kModifiers) {
        const bool taken = (output.modifiers & modifier.flag) != 0;
        const bool present = (given & modifier.flag) != 0;
        if (modifier.flag == kList) {
            if (present != taken)
                return Bad(OutputsTaking(kList) + " take their curves from --entries LIST");
            if (taken && entriesGiven)
                return Bad("the list gives the entries of " + OutputsTaking(kList) + ", not " +
                           form::EntryOptionList());
        } else if (present && !taken) {
            return Bad(modifier.refusal.empty() ? std::string(modifier.name) + " goes with " +
                                                      OutputsTaking(modifier.flag)
                                                : std::string(modifier.refusal));
        }
    }
    options.pdf = output.output == Output::Sheet && EndsWithInAnyCase(options.file, ".pdf");
    options.angleGiven = (given & kAngle) != 0;
    if ((given & (kPage | kTitle)) != 0 && !options.pdf) return Bad(std::string(kPdfOnly));
    if ((given & kFrame) != 0 && options.scripted)
        return Bad("--frame K stands for --actions \"go;tick K+1\": give one of them");
    return options;
}

// The usage text around the outputs' parts.
constexpr std::string_view kHelpSynopsis = "--help | -h | --version\n";
constexpr std::string_view kExitStatuses =
    "Exit status: 0 done, 1 entries refused (nothing drawn), 2 floating-point\n"
    "error, 64 bad command line, 66 list not readable, 70 internal error,\n"
    "71 out of memory, 73 cannot write.\n";

// "ENTRIES are --v TEXT, ... (default 3, 1, 80, 20)", from the form.
std::string EntriesParagraph() {
    std::vector<std::string> spelled;
    // The defaults come from the form's own table in its order, so the text cannot drift from the
    // values used.
    std::string defaults;
    for (const form::EntryOption& entry : form::kEntryOptions) {
        spelled.push_back(std::string(entry.option) + " TEXT");
        defaults += (defaults.empty() ? "" : ", ") + std::string(form::DefaultText(entry.field));
    }
    return "ENTRIES are " + form::JoinedWithAnd({spelled.begin(), spelled.end()}) +
           ", taken as GO takes\nthe window's entries (default " + defaults +
           "). Renders frame K (0 to 300) of a\n"
           "run as GO and the timer's ticks would draw it. An option's value may also\n"
           "follow an '=' sign. A FILE of - is standard output.\n";
}

// The last output in the table that takes the modifier, or null.
const RenderOutput* LastTaking(Modifier modifier) {
    // Each match replaces the one before, so the last row wins: for kStroke that is --overlay,
    // after --path-svg, --mechanism-svg and --sheet.
    const RenderOutput* last = nullptr;
    for (const RenderOutput& output : RenderOutputs())
        if ((output.modifiers & modifier) != 0) last = &output;
    return last;
}

std::string MakeUsage() {
    std::string usage;
    for (const RenderOutput& output : RenderOutputs())
        if (!output.synopsis.empty())
            usage += (usage.empty() ? "usage: zirkota-render " : "       zirkota-render ") +
                     std::string(output.synopsis);
    usage += "       zirkota-render " + std::string(kHelpSynopsis) + EntriesParagraph();
    for (const RenderOutput& output : RenderOutputs()) {
        usage += output.usage;
        for (const ModifierOption& modifier : kModifiers)
            if (LastTaking(modifier.flag) == &output) usage += modifier.usage;
    }
    usage +=
        "  --lang LANG          the texts of the pictures, plots and messages in LANG\n"
        "                       (" +
        text::LanguageList() + "); English when not given\n";
    return usage + std::string(kExitStatuses);
}

}  // namespace

const std::string& RenderUsage() {
    // Built on the first call and kept, so the returned reference stays valid until the program
    // ends.
    static const std::string usage = MakeUsage();
    return usage;
}

std::string RenderVersion() {
    return std::string("zirkota-render ") + ZIRKOTA_VERSION;
}

Expected<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args) {
    static const std::vector<form::OptionName> known = KnownOptions();
    RenderOptions options;
    const RenderOutput* output = nullptr;
    unsigned given = 0;  // the modifiers given
    bool entriesGiven = false;
    for (std::size_t k = 0; k < args.size();) {
        if (args[k].empty() || args[k][0] != '-')
            return Bad("unexpected argument '" + args[k] + "'");
        const Expected<form::GivenOption> option = form::ReadOption(args, k, known);
        if (!option) return Bad(option.Error());
        const std::string& name = option->name;
        const std::string value = option->value.value_or(std::string());
        if (name == "--help" || name == "-h" || name == "--version") {
            RenderOptions shown;
            shown.output = name == "--version" ? Output::Version : Output::Help;
            return shown;
        }
        if (name == "--lang") {
            const std::optional<std::string_view> language = text::LanguageOf(value);
            if (!language)
                return Bad(text::Format(text::Id::TakesLanguage, {"--lang", text::LanguageList()}));
            options.language = std::string(*language);
        } else if (const std::optional<EntryField> field = form::EntryOptionField(name)) {
            form::EntryTextOf(options, *field) = value;
            entriesGiven = true;
        } else if (const RenderOutput* named = OutputNamed(name)) {
            if (output) return Bad(ChooseOne());
            output = named;
            options.output = named->output;
            if (named->takesFile) {
                options.file = value;
                if (options.file.empty()) return Bad(name + " needs a file name");
            }
        } else {  // the rest of the known options are the modifiers
            const auto modifier = std::find_if(
                std::begin(kModifiers), std::end(kModifiers),
                [&](const ModifierOption& candidate) { return candidate.name == name; });
            if (const Status read = ReadModifier(modifier->flag, value, options); !read)
                return Bad(read.Error());
            given |= modifier->flag;
        }
    }
    if (!output) return Bad(ChooseOne());
    return CheckCombination(std::move(options), *output, given, entriesGiven);
}

}  // namespace zirkota
