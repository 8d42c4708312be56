#pragma once

#include <string>

namespace zirkota::web {

// The controls' places, font sizes and fills as CSS rules, one per control,
// written from the form's description. The look that all controls of a kind
// share (edges, faces, the font family) stays in web/zirkota.css.
std::string FormStyle();

}  // namespace zirkota::web
