#include "ui/CommandLine.h"

#include <cstddef>
#include <string_view>

#include "form/EntryOptions.h"
#include "form/ViewOptionList.h"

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

// Strips one or two dashes and compares the whole rest, so "-style" and "--style" both match but
// "-style=x" does not. A lone "-" is too short, and "--" leaves an empty name that matches no
// entry.
const ToolkitOption* FindToolkitOption(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return nullptr;
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    for (const ToolkitOption& option : kToolkitOptions)
        if (argument == option.name) return &option;
    return nullptr;
}

// The window's own options: the entries' and these.
std::vector<form::OptionName> WindowOptionNames() {
    std::vector<form::OptionName> names = form::EntryOptionNames();
    names.insert(names.end(), {{"--speed", true},
                               {"--go", false},
                               {"--show", true},
                               {"--picture", true},
                               {"--help", false},
                               {"-h", false},
                               {"--version", false}});
    return names;
}

}  // namespace

Expected<WindowOptions> ParseWindowOptions(const std::vector<std::string>& argv) {
    using Refused = Expected<WindowOptions>;
    static const std::vector<form::OptionName> known = WindowOptionNames();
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
        const std::string& name = option->name;
        if (name == "--help" || name == "-h") {
            options.action = WindowOptions::Action::Help;
        } else if (name == "--version") {
            if (options.action == WindowOptions::Action::Open)
                options.action = WindowOptions::Action::Version;
        } else if (name == "--go") {
            options.go = true;
        } else if (name == "--speed") {
            const Expected<int> speed = form::ParseSpeed(*option->value);
            if (!speed) return Refused::Failure(speed.Error());
            options.speed = *speed;
        } else if (name == "--show") {
            const Expected<ViewOptions> show = form::ParseViewOptionList(*option->value);
            if (!show) return Refused::Failure(show.Error());
            options.show = *show;
        } else if (name == "--picture") {
            options.picture = form::PictureStyleOf(*option->value);
            if (!options.picture) return Refused::Failure("--picture takes smooth or classic");
        } else if (const std::optional<EntryField> field = form::EntryOptionField(name)) {
            form::EntryTextOf(options, *field) = *option->value;
        }
    }
    return options;
}

}  // namespace zirkota
