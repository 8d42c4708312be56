#include "model/ViewOverlay.h"

#include "arithmetic/ExtendedMath.h"
#include "model/Constructions.h"
#include "model/TrainMotion.h"

namespace zirkota {

void DrawViewOverlay(const MechanismState& state, double phi, ViewOptions options, Canvas& canvas,
                     PathCache* paths) {
    if (!options.Any()) return;
    const PointKinematics point = KinematicsAt(state, phi);
    const Extended scale = state.scale;
    ConstructionPen pen(state, canvas);

    // The tracer and the planet centre exactly where the frame draws them.
    const Extended crank = Extended{state.scale} * state.l1;
    const Spot planet{StoreDouble(Cos(phi) * crank), StoreDouble(Sin(phi) * crank)};
    const PlanePoint tracerPoint = MovingTrain(state, phi).Tracer();
    const Spot tracer{StoreDouble(tracerPoint.x * scale), StoreDouble(tracerPoint.y * scale)};
    const ConstructionFrame frame{state, phi, point, scale, planet, tracer, paths};

    for (const Construction* construction : Constructions())
        if (options.Has(construction->option)) construction->draw(frame, pen);
}

}  // namespace zirkota
