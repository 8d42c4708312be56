#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/FormDescription.h"
#include "form/NumberGrammar.h"
#include "model/Expected.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// The command line of the window program, read before the toolkit starts so
// that --help, --version and a bad option need no display. No toolkit: the
// toolkit's own options are only passed on.
struct WindowOptions {
    enum class Action { Open, Help, Version };
    Action action = Action::Open;
    // Texts for the entries as typed, by field; unset ones keep the window's own.
    std::array<std::optional<std::string>, kEntryFieldCount> entryTexts;
    std::optional<int> speed;  // the track bar's position, 0..20
    bool go = false;           // press GO once the window is shown and active
    // The constructions to show, for this start; unset keeps the remembered ones.
    std::optional<ViewOptions> show;
    // How the drawing area shows the picture, for this start; unset keeps the remembered one.
    std::optional<form::PictureStyle> picture;
    // The texts' language ("de"), for this start; unset keeps the menu's choice
    // or, without one, the system's locale.
    std::optional<std::string> language;
    // A lesson file to open on its first curve, GO pressed once shown.
    std::optional<std::string> lesson;
    // The program name and the toolkit's own options, in their order, for
    // the application object.
    std::vector<std::string> toolkitArgs;
};

// What follows a window option, and how it is read.
enum class WindowValue {
    None,          // a flag
    EntryText,     // an entry's text, as typed
    WholeNumber,   // the number grammar's whole number, in the row's range
    ViewList,      // a list of view options, as --show takes it
    PictureStyle,  // smooth or classic
    Language,      // a shipped language's code
};

// A value as read for its row.
struct WindowValueRead {
    std::string text;
    int whole = 0;
    ViewOptions show;
    form::PictureStyle picture = form::PictureStyle::Classic;
    std::string language;
};

// One option of the window: its name, what follows it (with its range and
// the word the usage line gives it), its words in the usage paragraph ("{0}"
// and "{1}" stand for the range), and what it sets.
struct WindowOptionRow {
    std::string_view name;
    WindowValue value;
    form::WholeRange range;
    std::string_view placeholder;  // "N" in "[--speed N]"; "" for a flag
    std::string_view usage;
    void (*set)(WindowOptions& options, std::string_view name, const WindowValueRead& value);
    bool alone = false;  // given alone, on the usage's second line (--help)
};

// The window's options: the entries' (from kEntryOptions) and its own.
const std::vector<WindowOptionRow>& WindowOptionRows();

// The usage text, made from the rows.
const std::string& WindowUsage();

// Parses argv (argv[0] the program name); a bad command line is refused with
// a one-line message.
Expected<WindowOptions> ParseWindowOptions(const std::vector<std::string>& argv);

}  // namespace zirkota
