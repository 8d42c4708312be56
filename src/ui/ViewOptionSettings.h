#pragma once

#include "model/ViewOverlay.h"

namespace zirkota {

// The view options a user chose last, kept in the program's settings as the
// command line writes them ("velocity,pole"); none at first, or where the
// kept text is no such list.
ViewOptions RememberedViewOptions();
void RememberViewOptions(ViewOptions options);

}  // namespace zirkota
