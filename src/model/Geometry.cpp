#include "model/Geometry.h"

#include "arithmetic/ExtendedMath.h"
#include "model/DrawingArea.h"

namespace zirkota {

void ComputeGeometry(MechanismState& state) {
    const Extended i = state.i;
    const Extended l1 = state.l1;
    Extended extent;
    if (i < 0) {  // sun and planet in external mesh: r1 + r2 = l1, r1/r2 = -i
        state.trainMode = kExternalPair;
        state.r1 = StoreDouble(Divide(-i * l1, 1 - i));
        state.r2 = StoreDouble(Divide(l1, 1 - i));
        extent = 2 * Extended{state.r2} + state.r1;
    } else {  // sun, idler and planet: r1 + 3 r2 = l1, r1/r2 = i (i > 0 for accepted entries)
        state.trainMode = kSunIdlerPlanet;
        state.r1 = StoreDouble(Divide(i * l1, 3 + i));
        state.r2 = StoreDouble(Divide(l1, 3 + i));
        extent = 4 * Extended{state.r2} + state.r1;
    }
    const Extended reach = Extended{state.l1} + state.l2;
    state.scale = StoreDouble(Divide(Extended{kDrawnReach}, extent >= reach ? extent : reach));
    state.phiStep = StoreDouble(Divide(state.w * kTwoPi, state.framesPerRun));
}

}  // namespace zirkota
