#pragma once

#include <string>

namespace zirkota::web {

// The form's description as JSON, for the page's test to compare what the
// browser lays out with: the window's title, every control (name, kind,
// parent, place in its parent, text, font, fill, enabled at start, tab order,
// accessible name) and the speed bar's range, start and steps.
std::string FormJson();

}  // namespace zirkota::web
