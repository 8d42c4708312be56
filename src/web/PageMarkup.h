#pragma once

#include <string>
#include <string_view>

namespace zirkota::web {

// The page's controls as HTML, written from the form's description
// (form::kControls): ids, captions, texts at start, tab order, accessible
// names and which controls start disabled. Group boxes hold their own
// controls; the order is the description's, so later controls lie on top.
std::string FormMarkup();

// The handles a drag moves on the picture (form::kDragHandles), focusable
// sliders after the form's controls in the tab order, hidden until a frame
// is on the screen; FormMarkup ends with them.
std::string DragHandlesMarkup();

// The undo and redo buttons (form::kHistoryButtons), disabled at start.
std::string HistoryButtonsMarkup();

// The explore strip, hidden at start: the ratio control between its two
// step buttons, and the largest denominator it steps through.
std::string ExploreStripMarkup();

// The speed bar's position in words, for a screen reader: "120 ms between frames".
std::string SpeedValueText(int position);

// The element that says in words what the picture shows (web/index.html.in);
// the picture names it as its description.
inline constexpr std::string_view kPictureTextId = "PictureText";

// The picture's menu (a checkable "Show" entry for each construction of the
// registry, model/Constructions.h, and the page's own commands) and the
// legend of the constructions' colours, each entry hidden until its
// construction is on.
std::string PictureMenuMarkup();

// The toolbar by the picture for a finger: a toggle for each construction
// of the registry, a frame back and forward, and the picture menu's rows a
// student uses most (the plots, the link, the picture's PNG), each a
// button of at least 44 x 44 CSS px named by its menu text.
std::string PictureToolsMarkup();

// The page template with the window's title in place of @TITLE@, the
// controls (FormMarkup) in place of the line that holds @CONTROLS@, the
// picture menu (PictureMenuMarkup) in place of the line that holds
// @PICTURE_MENU@, and the strip of lines under the picture
// (StatusStripMarkup) in place of the line "@STATUS_STRIP@", and the undo
// and redo buttons and the explore strip in place of the line that holds
// @HISTORY_BUTTONS@, and the toolbar (PictureToolsMarkup) in place of the
// line that holds @PICTURE_TOOLS@.
std::string PageFromTemplate(std::string_view pageTemplate);

}  // namespace zirkota::web
