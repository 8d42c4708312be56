#pragma once

#include <string>
#include <string_view>

namespace zirkota::web {

// The page's controls as HTML, written from the form's description
// (form::kControls): ids, captions, texts at start, tab order, accessible
// names and which controls start disabled. Group boxes hold their own
// controls; the order is the description's, so later controls lie on top.
std::string FormMarkup();

// The page template with the window's title in place of @TITLE@, the
// controls (FormMarkup) in place of the line that holds @CONTROLS@, and the
// strip of lines under the picture (StatusStripMarkup) in place of the line
// "@STATUS_STRIP@".
std::string PageFromTemplate(std::string_view pageTemplate);

}  // namespace zirkota::web
