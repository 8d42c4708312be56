#pragma once

#include "model/MechanismState.h"

namespace zirkota {

// Derives trainMode, r1, r2, scale and phiStep (stored in that order) from i,
// l1, l2, w and framesPerRun. Writes no other field. Throws
// FloatingPointError when the scale divides by zero or overflows; the fields
// stored before that keep their new values.
void ComputeGeometry(MechanismState& state);

}  // namespace zirkota
