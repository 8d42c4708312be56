// The instant centre P with the normal from P through the tracer, the moving
// centrode about the planet centre and the fixed centrode about the pivot.
#include "model/constructions/Pole.h"

#include <array>

#include "model/Construction.h"

namespace zirkota {

namespace {

constexpr std::array<ConstructionColor, 2> kColors{{
    {pole::kPole, "pole", text::Id::LegendPole},
    // The fixed centrode depends on the entries alone, not on the crank angle.
    {pole::kFixedCentrode, "fixed-centrode", text::Id::LegendFixedCentrode, true},
}};

// P with the normal to T, and the centres of the two centrodes.
constexpr std::array<ConstructionLetter, 4> kLetters{{
    {LetteredPoint::Pole, pole::kPole},
    {LetteredPoint::Tracer, kLetterInk},
    {LetteredPoint::Planet, kLetterInk},
    {LetteredPoint::Pivot, kLetterInk},
}};

// A centrode drawn round a wheel's centre with the wheel's radius, as in the
// direct mesh where the centrodes are the pitch circles, is dashed so that
// the wheel shows between its dashes.
void Centrode(ConstructionPen& pen, Spot centre, Extended radius, Extended wheelRadius) {
    if (Abs(Abs(radius) - Abs(wheelRadius)) < 1)
        pen.DashedCircle(centre, radius);
    else
        pen.Circle(centre, radius);
}

void Draw(const ConstructionFrame& frame, ConstructionPen& pen) {
    const PointKinematics& point = frame.point;
    const PathKinematics path = PathKinematicsOf(frame.state);
    if (path.fixedCentrodeRadius) {
        pen.Color(pole::kFixedCentrode);
        Centrode(pen, {0, 0}, *path.fixedCentrodeRadius * frame.scale,
                 Extended{frame.state.r1} * frame.scale);
    }
    if (point.poleX && point.poleY) {
        const Spot p = Scaled(*point.poleX, *point.poleY, frame.scale);
        const Spot t = frame.tracer;
        pen.Color(pole::kPole);
        if (path.movingCentrodeRadius)
            Centrode(pen, frame.planet, *path.movingCentrodeRadius * frame.scale,
                     Extended{frame.state.r2} * frame.scale);
        pen.Circle(p, ConstructionPen::kMarkerHalf);
        // The normal: from P through the tracer and a quarter beyond.
        pen.Line(p, {t.x + (t.x - p.x) / 4, t.y + (t.y - p.y) / 4});
    }
}

}  // namespace

extern const Construction kPoleConstruction;
constinit const Construction kPoleConstruction{
    ViewOption::Pole, "pole", text::Id::ShowPole, "Ctrl+Alt+P", kColors, Draw, kLetters};

}  // namespace zirkota
