#pragma once

#include <string>
#include <string_view>

namespace zirkota::web {

// The page's controls as HTML, written from the form's description
// (form::kControls): ids, captions, texts at start, tab order, accessible
// names and which controls start disabled. Group boxes hold their own
// controls; the order is the description's, so later controls lie on top.
std::string FormMarkup();

// The speed bar's position in words, for a screen reader: "120 ms between frames".
std::string SpeedValueText(int position);

// The element that says in words what the picture shows (web/index.html.in);
// the picture names it as its description.
inline constexpr std::string_view kPictureTextId = "PictureText";

// The page template with the window's title in place of @TITLE@ and the
// controls (FormMarkup) in place of the line that holds @CONTROLS@.
std::string PageFromTemplate(std::string_view pageTemplate);

}  // namespace zirkota::web
