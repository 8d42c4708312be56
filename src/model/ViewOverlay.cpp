#include "model/ViewOverlay.h"

#include "arithmetic/ExtendedMath.h"
#include "model/Kinematics.h"
#include "model/PixelCoordinates.h"
#include "model/TrainMotion.h"

namespace zirkota {

namespace {

// A circle whose radius exceeds this many pixels shows as a straight line
// across the picture at most; its box would no longer fit the canvas's
// coordinates, so it is left out.
const Extended kLargestRadius = static_cast<Extended>(0x1p20);
constexpr int kMarkerHalf = 4;  // the small circles and crosses, in pixels
constexpr int kArrowHead = 8;   // the length of an arrow head's sides, in pixels
constexpr int kArrowHeadDegrees = 25;

// A point in the frame's pixels relative to the pivot, y up, unrounded.
struct Spot {
    Extended x, y;
};

class OverlayPen {
  public:
    OverlayPen(const MechanismState& state, Canvas& canvas)
        : px_{state.centerX, state.centerY}, canvas_(canvas) {}

    void Color(PenColor color) { canvas_.SetPenColor(color); }

    void Line(Spot from, Spot to) {
        canvas_.MoveTo(px_.X(from.x), px_.Y(from.y));
        canvas_.LineTo(px_.X(to.x), px_.Y(to.y));
    }

    void Circle(Spot centre, Extended radius) {
        if (IsNan(radius) || radius > kLargestRadius) return;
        canvas_.Ellipse(px_.X(centre.x + radius), px_.Y(centre.y + radius),
                        px_.X(centre.x - radius), px_.Y(centre.y - radius));
    }

    void Cross(Spot centre) {
        const Extended h = kMarkerHalf;
        Line({centre.x - h, centre.y - h}, {centre.x + h + 1, centre.y + h + 1});
        Line({centre.x - h, centre.y + h}, {centre.x + h + 1, centre.y - h - 1});
    }

    // An arrow from `from` by `d` pixels, its head drawn from the tip back.
    void Arrow(Spot from, Spot d) {
        const Extended length = Sqrt(d.x * d.x + d.y * d.y);
        if (!(length >= 1)) return;  // shorter than a pixel: nothing to point with
        const Spot tip{from.x + d.x, from.y + d.y};
        Line(from, tip);
        const Extended ux = d.x / length, uy = d.y / length;
        const HeadAngle& head = Head();
        const Extended c = head.cos, s = head.sin;
        const Extended h = length < 3 * kArrowHead ? length / 3 : Extended{kArrowHead};
        // The unit vector turned back by 180° ∓ the head's angle.
        Line(tip, {tip.x - h * (ux * c - uy * s), tip.y - h * (uy * c + ux * s)});
        Line(tip, {tip.x - h * (ux * c + uy * s), tip.y - h * (uy * c - ux * s)});
    }

  private:
    // The head's angle's cosine and sine, the same for every arrow: worked
    // out once rather than for each of the four arrows of every frame.
    struct HeadAngle {
        Extended cos, sin;
    };
    static const HeadAngle& Head() {
        static const HeadAngle head = [] {
            const Extended angle = kTwoPi * kArrowHeadDegrees / 360;
            return HeadAngle{Cos(angle), Sin(angle)};
        }();
        return head;
    }

    PivotPixels px_;
    Canvas& canvas_;
};

Spot Scaled(double x, double y, Extended scale) {
    return {x * scale, y * scale};
}

Extended Distance(Spot a, Spot b) {
    const Extended dx = a.x - b.x, dy = a.y - b.y;
    return Sqrt(dx * dx + dy * dy);
}

}  // namespace

void DrawViewOverlay(const MechanismState& state, double phi, ViewOptions options, Canvas& canvas) {
    if (!options.Any()) return;
    const PointKinematics point = KinematicsAt(state, phi);
    const Extended scale = state.scale;
    OverlayPen pen(state, canvas);

    // The tracer and the planet centre exactly where the frame draws them.
    const Extended crank = Extended{state.scale} * state.l1;
    const Spot planet{StoreDouble(Cos(phi) * crank), StoreDouble(Sin(phi) * crank)};
    const PlanePoint tracerPoint = MovingTrain(state, phi).Tracer();
    const Spot tracer{StoreDouble(tracerPoint.x * scale), StoreDouble(tracerPoint.y * scale)};

    if (options.Has(ViewOption::Curvature)) {
        if (point.centreX && point.centreY) {
            const Spot centre = Scaled(*point.centreX, *point.centreY, scale);
            pen.Color(PenColor::Curvature);
            pen.Circle(centre, Distance(centre, tracer));
            pen.Cross(centre);
        }
        if (point.poleX && point.inflectionEndX) {
            const Spot pole = Scaled(*point.poleX, *point.poleY, scale);
            const Spot end = Scaled(*point.inflectionEndX, *point.inflectionEndY, scale);
            pen.Color(PenColor::InflectionCircle);
            pen.Circle({(pole.x + end.x) / 2, (pole.y + end.y) / 2}, Distance(pole, end) / 2);
        }
    }

    if (options.Has(ViewOption::Pole)) {
        const PathKinematics path = PathKinematicsOf(state);
        if (path.fixedCentrodeRadius) {
            pen.Color(PenColor::FixedCentrode);
            pen.Circle({0, 0}, *path.fixedCentrodeRadius * scale);
        }
        if (point.poleX && point.poleY) {
            const Spot pole = Scaled(*point.poleX, *point.poleY, scale);
            pen.Color(PenColor::Pole);
            if (path.movingCentrodeRadius) pen.Circle(planet, *path.movingCentrodeRadius * scale);
            pen.Circle(pole, kMarkerHalf);
            // The normal: from P through the tracer and a quarter beyond.
            pen.Line(pole,
                     {tracer.x + (tracer.x - pole.x) / 4, tracer.y + (tracer.y - pole.y) / 4});
        }
    }

    if (options.Has(ViewOption::Velocity)) {
        // One scale for the velocities and one for the accelerations, each
        // making the path's greatest value half the path's reach long.
        const Extended m = 1 - Extended{state.i};
        const Extended reach = Abs(Extended{state.l1}) + Abs(m * state.l2);
        const Extended topAcceleration = Abs(Extended{state.l1}) + m * m * Abs(Extended{state.l2});
        if (reach > 0 && topAcceleration > 0) {
            const Extended fraction = static_cast<Extended>(kArrowFractionOfReach);
            const Extended perVelocity = fraction * scale;
            const Extended perAcceleration = Divide(fraction * reach * scale, topAcceleration);
            pen.Color(PenColor::Velocity);
            pen.Arrow(tracer, {point.vx * perVelocity, point.vy * perVelocity});
            pen.Arrow(planet, {point.planetVx * perVelocity, point.planetVy * perVelocity});
            pen.Color(PenColor::Acceleration);
            pen.Arrow(tracer, {point.ax * perAcceleration, point.ay * perAcceleration});
            pen.Arrow(planet, {point.planetAx * perAcceleration, point.planetAy * perAcceleration});
        }
    }
}

}  // namespace zirkota
