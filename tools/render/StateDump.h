#pragma once

#include <string>

#include "model/MechanismState.h"

namespace zirkota {

// One "state NAME VALUE" line per field, in the record's order: integers in
// decimal, doubles as printf's "%.17g" (enough digits to read the double back).
std::string StateDump(const MechanismState& state);

}  // namespace zirkota
