#include "form/WindowCommandLine.h"

#include <cstddef>

#include "form/EntryOptions.h"
#include "form/ViewOptionList.h"
#include "text/Language.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

// The options the toolkit itself reads from the command line, with a single
// dash as it documents them (it also takes two); true where a value follows.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"display", true},
    {"style", true},           {"stylesheet", true},
    {"session", true},         {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

const ToolkitOption* FindToolkitOption(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return nullptr;
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    for (const ToolkitOption& option : kToolkitOptions)
        if (argument == option.name) return &option;
    return nullptr;
}

using Value = WindowValue;
using Read = WindowValueRead;

constexpr std::string_view kEntriesUsage =
    "Opens the window with the given texts in the entries (GO checks them as always)";

// The window's own options, after the entries'.
const WindowOptionRow kOwnOptions[] = {
    {"--speed", Value::WholeNumber, form::SpeedRange(), "N",
     "and the speed track bar at N ({0} to {1});",
     [](WindowOptions& o, std::string_view, const Read& r) { o.speed = r.whole; }},
    {"--go",
     Value::None,
     {},
     "",
     "--go presses GO once the window is shown.",
     [](WindowOptions& o, std::string_view, const Read&) { o.go = true; }},
    {"--show",
     Value::ViewList,
     {},
     "LIST",
     "--show draws velocity, pole, curvature and/or trace (comma-separated, or none) over the "
     "picture, in place of the choice the picture menu's Show kept from the last start.",
     [](WindowOptions& o, std::string_view, const Read& r) { o.show = r.show; }},
    {"--picture",
     Value::PictureStyle,
     {},
     "smooth|classic",
     "--picture smooth draws the picture antialiased at the screen's resolution, --picture "
     "classic shows its classic pixels, in place of the menu's kept choice.",
     [](WindowOptions& o, std::string_view, const Read& r) { o.picture = r.picture; }},
    {"--lang",
     Value::Language,
     {},
     "LANG",
     "--lang de shows the texts the program adds to the classic form in German (en, de or fr), "
     "in place of the menu's kept choice and the system's locale.",
     [](WindowOptions& o, std::string_view, const Read& r) { o.language = r.language; }},
    {"--lesson",
     Value::EntryText,
     {},
     "FILE",
     "--lesson opens a lesson, a list of curves (\"v w l1 l2\" a line, '#' starts a comment), "
     "on its first curve and presses GO; Page Down and Page Up step through it.",
     [](WindowOptions& o, std::string_view, const Read& r) { o.lesson = r.text; }},
    {"-h",
     Value::None,
     {},
     "",
     "",
     [](WindowOptions& o, std::string_view, const Read&) {
         o.action = WindowOptions::Action::Help;
     },
     true},
    {"--help",
     Value::None,
     {},
     "",
     "",
     [](WindowOptions& o, std::string_view, const Read&) {
         o.action = WindowOptions::Action::Help;
     },
     true},
    {"--version",
     Value::None,
     {},
     "",
     "",
     [](WindowOptions& o, std::string_view, const Read&) {
         if (o.action == WindowOptions::Action::Open) o.action = WindowOptions::Action::Version;
     },
     true},
};

// The usage paragraph's last words, for every option alike.
constexpr std::string_view kUsageClosing =
    "An option's value may also follow an '=' sign. The toolkit's own options (-platform "
    "NAME, -display NAME, ...) pass through.";
constexpr std::string_view kWithoutDisplay =
    "Without a display it exits with 69; zirkota-render draws without one.\n";
constexpr std::size_t kSynopsisWidth = 79;
constexpr std::size_t kParagraphWidth = 75;

// Items joined by spaces, a line broken before an item that would pass
// `width`; lines after the first begin with `indent`.
std::string WrappedItems(const std::vector<std::string>& items, std::size_t first,
                         std::size_t width, const std::string& indent) {
    std::string out, line;
    std::size_t start = first;
    for (const std::string& item : items) {
        if (!line.empty() && start + line.size() + 1 + item.size() > width) {
            out += line + "\n" + indent;
            line.clear();
            start = indent.size();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    return out + line + "\n";
}

// A paragraph broken greedily at `width`, at a space or after the hyphen of
// a hyphenated word ("comma-|separated").
std::string WrappedParagraph(std::string_view text, std::size_t width) {
    std::string out, line;
    std::size_t k = 0;
    while (k < text.size()) {
        const bool spaced = text[k] == ' ';
        if (spaced) ++k;
        std::size_t end = k;
        while (end < text.size() && text[end] != ' ') {
            const bool hyphenBreak = text[end] == '-' && end > k && text[end - 1] >= 'a' &&
                                     text[end - 1] <= 'z' && end + 1 < text.size() &&
                                     text[end + 1] != ' ';
            ++end;
            if (hyphenBreak) break;
        }
        const std::string_view piece = text.substr(k, end - k);
        const std::string joined = line + (spaced && !line.empty() ? " " : "") + std::string(piece);
        if (!line.empty() && joined.size() > width) {
            out += line + "\n";
            line = std::string(piece);
        } else {
            line = joined;
        }
        k = end;
    }
    return out + line + "\n";
}

std::string MakeUsage() {
    std::vector<std::string> items, alone;
    std::string paragraph;
    for (const WindowOptionRow& row : WindowOptionRows()) {
        if (row.alone) {
            alone.emplace_back(row.name);
            continue;
        }
        items.push_back("[" + std::string(row.name) +
                        (row.placeholder.empty() ? "" : " " + std::string(row.placeholder)) + "]");
        if (row.usage.empty()) continue;
        paragraph += (paragraph.empty() ? "" : " ") +
                     text::Format(row.usage,
                                  {std::to_string(row.range.low), std::to_string(row.range.high)});
    }
    const std::string program = "zirkota ";
    std::string bar;
    for (const std::string& name : alone) bar += (bar.empty() ? "" : " | ") + name;
    return "usage: " + program +
           WrappedItems(items, 7 + program.size(), kSynopsisWidth,
                        std::string(7 + program.size(), ' ')) +
           "       " + program + bar + "\n" +
           WrappedParagraph(paragraph + " " + std::string(kUsageClosing), kParagraphWidth) +
           std::string(kWithoutDisplay);
}

// Reads the value that follows a row's option.
Expected<Read> ReadValue(const WindowOptionRow& row, const std::string& text) {
    Read read;
    switch (row.value) {
        case Value::None:
            break;
        case Value::EntryText:
            read.text = text;
            break;
        case Value::WholeNumber: {
            const Expected<int> whole = form::ReadWhole(row.name, text, row.range);
            if (!whole) return Expected<Read>::Failure(whole.Error());
            read.whole = *whole;
            break;
        }
        case Value::ViewList: {
            const Expected<ViewOptions> show = form::ParseViewOptionList(text);
            if (!show) return Expected<Read>::Failure(show.Error());
            read.show = *show;
            break;
        }
        case Value::PictureStyle: {
            const std::optional<form::PictureStyle> style = form::PictureStyleOf(text);
            if (!style)
                return Expected<Read>::Failure(std::string(row.name) + " takes smooth or classic");
            read.picture = *style;
            break;
        }
        case Value::Language: {
            const std::optional<std::string_view> language = text::LanguageOf(text);
            if (!language)
                return Expected<Read>::Failure(
                    text::Format(text::Id::TakesLanguage, {row.name, text::LanguageList()}));
            read.language = std::string(*language);
            break;
        }
    }
    return read;
}

}  // namespace

const std::vector<WindowOptionRow>& WindowOptionRows() {
    static const std::vector<WindowOptionRow> rows = [] {
        std::vector<WindowOptionRow> made;
        for (const form::EntryOption& entry : form::kEntryOptions)
            made.push_back({entry.option,
                            Value::EntryText,
                            {},
                            "TEXT",
                            "",
                            [](WindowOptions& o, std::string_view name, const Read& r) {
                                form::EntryTextOf(o, *form::EntryOptionField(name)) = r.text;
                            }});
        made.back().usage = kEntriesUsage;
        made.insert(made.end(), std::begin(kOwnOptions), std::end(kOwnOptions));
        return made;
    }();
    return rows;
}

const std::string& WindowUsage() {
    static const std::string usage = MakeUsage();
    return usage;
}

Expected<WindowOptions> ParseWindowOptions(const std::vector<std::string>& argv) {
    using Refused = Expected<WindowOptions>;
    static const std::vector<form::OptionName> known = [] {
        std::vector<form::OptionName> names;
        for (const WindowOptionRow& row : WindowOptionRows())
            names.push_back({row.name, row.value != Value::None});
        return names;
    }();
    WindowOptions options;
    if (!argv.empty()) options.toolkitArgs.push_back(argv.front());
    for (std::size_t k = 1; k < argv.size();) {
        if (const ToolkitOption* toolkit = FindToolkitOption(argv[k])) {
            options.toolkitArgs.push_back(argv[k]);
            if (toolkit->takesValue) {
                if (k + 1 >= argv.size()) return Refused::Failure(form::NeedsValue(argv[k]));
                options.toolkitArgs.push_back(argv[++k]);
            }
            ++k;
            continue;
        }
        const Expected<form::GivenOption> option = form::ReadOption(argv, k, known);
        if (!option) return Refused::Failure(option.Error());
        for (const WindowOptionRow& row : WindowOptionRows()) {
            if (row.name != option->name) continue;
            const Expected<Read> value = ReadValue(row, option->value.value_or(std::string()));
            if (!value) return Refused::Failure(value.Error());
            row.set(options, row.name, *value);
        }
    }
    return options;
}

}  // namespace zirkota
