// The instant centre P with the normal from P through the tracer, the moving
// centrode about the planet centre and the fixed centrode about the pivot.
#include "model/constructions/Pole.h"

#include <array>

#include "model/Construction.h"

namespace zirkota {

namespace {

constexpr std::array<ConstructionColor, 3> kColors{{
    {palette::kPole, "pole", text::Id::LegendPole},
    {palette::kMovingCentrode, "moving-centrode", text::Id::LegendMovingCentrode},
    // The fixed centrode depends on the entries alone, not on the crank angle.
    {palette::kFixedCentrode, "fixed-centrode", text::Id::LegendFixedCentrode, true},
}};

// P with the normal to T, and the centres of the two centrodes.
constexpr std::array<ConstructionLetter, 4> kLetters{{
    {LetteredPoint::Pole, palette::kPole.pen},
    {LetteredPoint::Tracer, kLetterInk},
    {LetteredPoint::Planet, kLetterInk},
    {LetteredPoint::Pivot, kLetterInk},
}};

void Draw(const ConstructionFrame& frame, ConstructionPen& pen) {
    const PointKinematics& point = frame.point;
    const PathKinematics path = PathKinematicsOf(frame.state);
    if (path.fixedCentrodeRadius) {
        pen.Color(palette::kFixedCentrode);
        pen.Circle({0, 0}, *path.fixedCentrodeRadius * frame.scale);
    }
    if (point.poleX && point.poleY) {
        const Spot p = Scaled(*point.poleX, *point.poleY, frame.scale);
        const Spot t = frame.tracer;
        if (path.movingCentrodeRadius) {
            pen.Color(palette::kMovingCentrode);
            pen.Circle(frame.planet, *path.movingCentrodeRadius * frame.scale);
        }
        pen.Color(palette::kPole);
        pen.Ring(p);
        // The normal: from P through the tracer and a quarter beyond.
        pen.Line(p, {t.x + (t.x - p.x) / 4, t.y + (t.y - p.y) / 4});
    }
}

}  // namespace

extern const Construction kPoleConstruction;
constinit const Construction kPoleConstruction{
    ViewOption::Pole, "pole", text::Id::ShowPole, "Ctrl+Alt+P", kColors, Draw, kLetters};

}  // namespace zirkota
