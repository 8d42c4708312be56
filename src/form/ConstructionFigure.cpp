#include "form/ConstructionFigure.h"

#include "outputs/KinematicsSvg.h"

namespace zirkota::form {

CrankAngle ShownCrankAngle(const Scene& scene) {
    const std::optional<RunControl::ShownFrame> shown = scene.Shown();
    return shown ? CrankAngleOfRadians(shown->phi) : CrankAngle{};
}

Expected<std::string> ConstructionFigureOnScreen(const Scene& scene,
                                                 const MechanismState& accepted) {
    KinematicsSvgOptions figure;
    figure.angle = ShownCrankAngle(scene);
    return KinematicsSvgDocument(accepted, figure);
}

}  // namespace zirkota::form
