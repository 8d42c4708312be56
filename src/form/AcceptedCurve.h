#pragma once

#include <string>

#include "form/AcceptedEntries.h"
#include "model/Expected.h"
#include "model/MechanismState.h"

namespace zirkota::form {

// The state an accepted GO leaves for these entries, as the picture menu's
// commands take it (through GO again, as zirkota-render does); the reason
// when GO now refuses them or an error ends it, as the error box says it.
Expected<MechanismState> AcceptedCurve(const AcceptedEntries& entries);

// The name a file of the curve is first offered under:
// "zirkota-v3-w1-l80-l20" and then `ending` ("-frame300.png", ".gif").
std::string CurveFileName(const MechanismState& state, const std::string& ending);

}  // namespace zirkota::form
