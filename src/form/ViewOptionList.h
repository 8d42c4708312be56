#pragma once

#include <string>
#include <string_view>

#include "model/Expected.h"
#include "model/ViewOverlay.h"

namespace zirkota::form {

// The view options as both command lines, the page's address and the saved
// settings write them: the constructions' keys joined by commas
// ("velocity,pole"), in the menu's order; "none" for none.
std::string ViewOptionList(ViewOptions options);

// Reads such a list: keys in any order, repeats allowed, "none" alone for
// none. Refused with "--show takes a list of velocity, pole, curvature and trace, or none".
Expected<ViewOptions> ParseViewOptionList(std::string_view list);

// The refusal's text, for front-ends that report a bad list their own way.
std::string ViewOptionListRefusal();

}  // namespace zirkota::form
