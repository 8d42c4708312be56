#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/FormDescription.h"
#include "model/Expected.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// The command line of the window program, read before the toolkit starts so
// that --help, --version and a bad option need no display.
struct WindowOptions {
    enum class Action { Open, Help, Version };
    Action action = Action::Open;
    // Texts for the four entries as typed; unset ones keep the window's own.
    std::optional<std::string> v, w, l1, l2;
    std::optional<int> speed;  // the track bar's position, 0..20
    bool go = false;           // press GO once the window is shown and active
    // The constructions to show, for this start; unset keeps the remembered ones.
    std::optional<ViewOptions> show;
    // How the drawing area shows the picture, for this start; unset keeps the remembered one.
    std::optional<form::PictureStyle> picture;
    // The program name and the toolkit's own options, in their order, for
    // the application object.
    std::vector<std::string> toolkitArgs;
};

inline constexpr const char* kWindowUsage =
    "usage: zirkota [--v TEXT] [--w TEXT] [--l1 TEXT] [--l2 TEXT] [--speed N] [--go]\n"
    "               [--show LIST] [--picture smooth|classic]\n"
    "       zirkota -h | --help | --version\n"
    "Opens the window with the given texts in the entries (GO checks them as\n"
    "always) and the speed track bar at N (0 to 20); --go presses GO once the\n"
    "window is shown. --show draws velocity, pole and/or curvature (comma-\n"
    "separated, or none) over the picture, in place of the choice the picture\n"
    "menu's Show kept from the last start. --picture smooth draws the picture\n"
    "antialiased at the screen's resolution, --picture classic shows its classic\n"
    "pixels, in place of the menu's kept choice. An option's value may also\n"
    "follow an '=' sign. The toolkit's own options (-platform NAME, -display\n"
    "NAME, ...) pass through.\n"
    "Without a display it exits with 69; zirkota-render draws without one.\n";

// Parses argv (argv[0] the program name); a bad command line is refused with
// a one-line message.
Expected<WindowOptions> ParseWindowOptions(const std::vector<std::string>& argv);

}  // namespace zirkota
