#pragma once

#include "arithmetic/ExtendedMath.h"
#include "model/MechanismState.h"

namespace zirkota::test_support {

// The state as GO leaves it for whole-number entries, before the geometry.
inline MechanismState EnteredState(int v, int w, double l1, double l2) {
    MechanismState s;
    s.framesPerRun = 300;
    s.v = v;
    s.w = w;
    s.l1 = l1;
    s.l2 = l2;
    s.i = StoreDouble(static_cast<Extended>(v) / w);  // as GO forms the ratio
    return s;
}

}  // namespace zirkota::test_support
