#pragma once

#include <optional>
#include <string>

#include "form/AcceptedEntries.h"
#include "model/MechanismState.h"

namespace zirkota::web {

// The picture in words, for a screen reader: which frame of the run is shown,
// the entries it was drawn from and what the train is, e.g.
// "Frame 120 of 300: v 3, w 1, l1 80, l2 20; sun, idler and planet wheel,
// crank, arm and the tracer's path". `shownFrame` is the frame on the
// picture, or -1 while it is blank.
std::string PictureText(const MechanismState& state, const std::optional<AcceptedEntries>& accepted,
                        int shownFrame);

}  // namespace zirkota::web
