// The velocity and acceleration arrows at the tracer and at the planet centre.
#include "model/constructions/Velocity.h"

#include <array>

#include "model/Construction.h"

namespace zirkota {

namespace velocity {

std::optional<ArrowScales> ArrowScalesOf(const MechanismState& state, Extended pixelsPerUnit) {
    const Extended m = 1 - Extended{state.i};
    const Extended reach = Abs(Extended{state.l1}) + Abs(m * state.l2);
    const Extended topAcceleration = Abs(Extended{state.l1}) + m * m * Abs(Extended{state.l2});
    if (!(reach > 0 && topAcceleration > 0)) return std::nullopt;
    const Extended fraction = static_cast<Extended>(kArrowFractionOfReach);
    return ArrowScales{fraction * pixelsPerUnit,
                       Divide(fraction * reach * pixelsPerUnit, topAcceleration)};
}

}  // namespace velocity

namespace {

constexpr std::array<ConstructionColor, 4> kColors{{
    {palette::kTracerVelocity, "velocity", text::Id::LegendVelocity, false, ArrowKind::Velocity},
    {palette::kPlanetVelocity, "planet-velocity", text::Id::LegendPlanetVelocity, false,
     ArrowKind::Velocity},
    {palette::kTracerAcceleration, "acceleration", text::Id::LegendAcceleration, false,
     ArrowKind::Acceleration},
    {palette::kPlanetAcceleration, "planet-acceleration", text::Id::LegendPlanetAcceleration, false,
     ArrowKind::Acceleration},
}};

// The arrows start at the tracer and the planet centre.
constexpr std::array<ConstructionLetter, 2> kLetters{{
    {LetteredPoint::Tracer, kLetterInk},
    {LetteredPoint::Planet, kLetterInk},
}};

void Draw(const ConstructionFrame& frame, ConstructionPen& pen) {
    const std::optional<velocity::ArrowScales> scales =
        velocity::ArrowScalesOf(frame.state, frame.scale);
    if (!scales) return;
    const PointKinematics& p = frame.point;
    const Extended perVelocity = scales->perVelocity, perAcceleration = scales->perAcceleration;
    pen.Color(palette::kTracerVelocity);
    pen.Arrow(frame.tracer, {p.vx * perVelocity, p.vy * perVelocity});
    pen.Color(palette::kPlanetVelocity);
    pen.Arrow(frame.planet, {p.planetVx * perVelocity, p.planetVy * perVelocity});
    pen.Color(palette::kTracerAcceleration);
    pen.Arrow(frame.tracer, {p.ax * perAcceleration, p.ay * perAcceleration});
    pen.Color(palette::kPlanetAcceleration);
    pen.Arrow(frame.planet, {p.planetAx * perAcceleration, p.planetAy * perAcceleration});
}

}  // namespace

extern const Construction kVelocityConstruction;
constinit const Construction kVelocityConstruction{ViewOption::Velocity,
                                                   "velocity",
                                                   text::Id::ShowVelocity,
                                                   "Ctrl+Alt+V",
                                                   kColors,
                                                   Draw,
                                                   kLetters};

}  // namespace zirkota
