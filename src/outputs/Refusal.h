#pragma once

#include <string>

#include "model/EntryForm.h"
#include "model/MechanismState.h"

namespace zirkota {

// Why GO refused entries without a warning of its own (v or a length that
// reads as 0), in a few words: "l1 is 0 (\"x\" reads as 0)". The window
// refuses such entries silently, as the classic program did; a command line
// and a list of curves say why.
std::string RefusalReason(const MechanismState& refused, const EntryForm& texts);

}  // namespace zirkota
