#pragma once

#include <string>

namespace zirkota::web {

// The form's description as JSON, for the page's test to compare what the
// browser lays out with: the window's title, every control (name, kind,
// parent, place in its parent, text, font, fill, enabled at start, tab order,
// accessible name) and the speed bar's range, start and steps.
std::string FormJson();

// What the page's script takes from the form's description, as a script
// that sets window.ZirkotaForm: the element ids of the picture, its frame,
// the buttons and the speed bar, the bar's size in the classic form, and
// the ratio displays with the names a screen reader says them by.
std::string PageFormScript();

}  // namespace zirkota::web
