#pragma once

#include "ExtendedMath.h"
#include "Geometry.h"
#include "MechanismState.h"
#include "RunControl.h"

namespace zirkota::test_support {

// The state as the first activation and an accepted GO leave it for the
// entries v, w, l1 and l2: the pivot and run length set, the ratio formed as
// GO forms it, the geometry derived; the crank at `phi`. A FloatingPointError
// from the geometry reaches the caller.
inline MechanismState AcceptedState(int v, int w, double l1, double l2, double phi = 0) {
    MechanismState state;
    state.centerX = kPivotX;
    state.centerY = kPivotY;
    state.framesPerRun = kFramesPerRun;
    state.v = v;
    state.w = w;
    state.l1 = l1;
    state.l2 = l2;
    state.i = StoreDouble(Divide(v, w));
    ComputeGeometry(state);
    state.phi = phi;
    return state;
}

}  // namespace zirkota::test_support
