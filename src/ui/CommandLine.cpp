#include "CommandLine.h"

#include <cstddef>
#include <string_view>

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

// A whole number in decimal, leading zeros allowed ("020" is 20), from 0 to
// `largest`.
std::optional<int> ParseWholeNumber(const std::string& text, int largest) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > largest) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& argv,
                                                std::string& error) {
    WindowOptions options;
    if (!argv.empty()) options.toolkitArgs.push_back(argv.front());
    for (std::size_t k = 1; k < argv.size(); ++k) {
        if (const ToolkitOption* toolkit = FindToolkitOption(argv[k])) {
            options.toolkitArgs.push_back(argv[k]);
            if (toolkit->takesValue) {
                if (k + 1 >= argv.size()) {
                    error = "option " + argv[k] + " needs a value";
                    return std::nullopt;
                }
                options.toolkitArgs.push_back(argv[++k]);
            }
            continue;
        }
        std::string name = argv[k];
        std::optional<std::string> value;
        if (const std::size_t eq = name.find('=');
            name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "-h") name = "--help";
        const bool flag = name == "--go" || name == "--help" || name == "--version";
        const bool known = flag || name == "--v" || name == "--w" || name == "--l1" ||
                           name == "--l2" || name == "--speed";
        if (!known) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (flag && value) {
            error = name + " takes no value";
            return std::nullopt;
        }
        // The next argument is taken whole, so an entry text may begin with
        // '-' or be empty.
        if (!flag && !value) {
            if (k + 1 >= argv.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = argv[++k];
        }
        if (name == "--help") {
            options.action = WindowOptions::Action::Help;
        } else if (name == "--version") {
            if (options.action == WindowOptions::Action::Open)
                options.action = WindowOptions::Action::Version;
        } else if (name == "--go") {
            options.go = true;
        } else if (name == "--speed") {
            options.speed = ParseWholeNumber(*value, 20);
            if (!options.speed) {
                error = "--speed takes a whole number from 0 to 20";
                return std::nullopt;
            }
        } else {
            (name == "--v"    ? options.v
             : name == "--w"  ? options.w
             : name == "--l1" ? options.l1
                              : options.l2) = *value;
        }
    }
    return options;
}

}  // namespace zirkota
