#pragma once

namespace zirkota {

// For the screen tests that look for texts too long for their boxes, since a
// longer language runs about a third longer than English: with the
// environment's ZIRKOTA_TEXT_FIT_LOG naming a file, every text the window
// shows beside the classic form (menus, labels, buttons, group titles, the
// lines under the picture) is measured in its font against the box it has,
// whenever a window or menu is shown and while the lines change, and one
// line per text and box is added to that file:
//   fits|cut <TAB> window <TAB> widget <TAB> needed <TAB> had <TAB> text
// (widths in the toolkit's pixels). The classic controls are left out: their
// captions are the same in every language. Without the variable nothing is
// watched.
void LogTextFitIfAsked();

}  // namespace zirkota
