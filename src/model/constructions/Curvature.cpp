// The osculating circle at the tracer with its centre marked, and the
// inflection circle through the instant centre.
#include "model/constructions/Curvature.h"

#include <array>

#include "model/Construction.h"

namespace zirkota {

namespace {

constexpr std::array<ConstructionColor, 2> kColors{{
    {palette::kOsculating, "curvature", text::Id::LegendCurvature},
    {palette::kInflectionCircle, "inflection-circle", text::Id::LegendInflectionCircle},
}};

// The osculating circle's centre T₀, and the tracer it goes through.
constexpr std::array<ConstructionLetter, 2> kLetters{{
    {LetteredPoint::CurvatureCentre, palette::kOsculating.pen},
    {LetteredPoint::Tracer, kLetterInk},
}};

void Draw(const ConstructionFrame& frame, ConstructionPen& pen) {
    const PointKinematics& point = frame.point;
    if (point.centreX && point.centreY) {
        const Spot centre = Scaled(*point.centreX, *point.centreY, frame.scale);
        pen.Color(palette::kOsculating);
        pen.Circle(centre, Distance(centre, frame.tracer));
        pen.Cross(centre);
    }
    if (point.poleX && point.inflectionEndX) {
        const Spot pole = Scaled(*point.poleX, *point.poleY, frame.scale);
        const Spot end = Scaled(*point.inflectionEndX, *point.inflectionEndY, frame.scale);
        pen.Color(palette::kInflectionCircle);
        pen.Circle({(pole.x + end.x) / 2, (pole.y + end.y) / 2}, Distance(pole, end) / 2);
    }
}

}  // namespace

extern const Construction kCurvatureConstruction;
constinit const Construction kCurvatureConstruction{ViewOption::Curvature,
                                                    "curvature",
                                                    text::Id::ShowCurvature,
                                                    "Ctrl+Alt+U",
                                                    kColors,
                                                    Draw,
                                                    kLetters};

}  // namespace zirkota
