#pragma once

#include <string>

#include "form/Scene.h"
#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/CrankAngle.h"

namespace zirkota::form {

// The crank angle of the frame on the screen as the renderer's --angle names
// it (degrees to the hundredth, as the plots' cursor does); 0 before the
// first frame.
CrankAngle ShownCrankAngle(const Scene& scene);

// The renderer's construction figure (--kinematics-svg) of the accepted
// curve at the frame on the screen, byte for byte, in the constructions'
// palette.
Expected<std::string> ConstructionFigureOnScreen(const Scene& scene,
                                                 const MechanismState& accepted);

}  // namespace zirkota::form
