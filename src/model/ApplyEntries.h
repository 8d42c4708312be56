#pragma once

#include "model/EntryForm.h"
#include "model/MechanismState.h"

namespace zirkota {

inline constexpr const char* kWMessage = "The w value must be > then zero !!!";
inline constexpr const char* kPositionMessage = "Error at position: ";

// What GO does with the four entries: converts and stores them, warns about
// bad integers and a non-positive w, and for accepted entries stores and shows
// i and lambda and derives the geometry. Returns true when accepted.
// A FloatingPointError (a length or lambda too large, or the geometry) ends it
// at that point and reaches the caller.
bool ApplyEntries(MechanismState& state, EntryForm& form);

}  // namespace zirkota
