#pragma once

#include "form/FormDescription.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// The view options a user chose last, kept in the program's settings as the
// command line writes them ("velocity,pole"); none at first, or where the
// kept text is no such list.
ViewOptions RememberedViewOptions();
void RememberViewOptions(ViewOptions options);

// The picture style a user chose last, kept by its key ("smooth"); classic
// at first, or where the kept text is no such key.
form::PictureStyle RememberedPictureStyle();
void RememberPictureStyle(form::PictureStyle style);

// Whether the explore strip was shown last; hidden at first.
bool RememberedExploreStrip();
void RememberExploreStrip(bool shown);

}  // namespace zirkota
