#include "model/ConstructionPen.h"

#include <algorithm>

namespace zirkota {

namespace {

// A circle whose radius exceeds this many pixels shows as a straight line
// across the picture at most; its box would no longer fit the canvas's
// coordinates, so it is left out.
const Extended kLargestRadius = static_cast<Extended>(0x1p20);
constexpr int kDash = 6;       // a dashed circle's dashes and gaps, in pixels of its arc
constexpr int kArrowHead = 8;  // the length of an arrow head's sides, in pixels
constexpr int kArrowHeadDegrees = 25;

// The head's angle's cosine and sine, the same for every arrow: worked out
// once rather than for each of the four arrows of every frame.
struct HeadAngle {
    Extended cos, sin;
};
const HeadAngle& Head() {
    static const HeadAngle head = [] {
        const Extended angle = kTwoPi * kArrowHeadDegrees / 360;
        return HeadAngle{Cos(angle), Sin(angle)};
    }();
    return head;
}

}  // namespace

Spot Scaled(double x, double y, Extended scale) {
    return {x * scale, y * scale};
}

Extended Distance(Spot a, Spot b) {
    const Extended dx = a.x - b.x, dy = a.y - b.y;
    return Sqrt(dx * dx + dy * dy);
}

void ConstructionPen::Line(Spot from, Spot to) {
    canvas_.MoveTo(px_.X(from.x), px_.Y(from.y));
    canvas_.LineTo(px_.X(to.x), px_.Y(to.y));
}

void ConstructionPen::Circle(Spot centre, Extended radius) {
    if (IsNan(radius) || radius > kLargestRadius) return;
    canvas_.Ellipse(px_.X(centre.x + radius), px_.Y(centre.y + radius), px_.X(centre.x - radius),
                    px_.Y(centre.y - radius));
}

void ConstructionPen::DashedCircle(Spot centre, Extended radius) {
    if (IsNan(radius) || radius > kLargestRadius) return;
    const Extended r = Abs(radius);
    // An even count of arcs, so that dashes and gaps alternate all round.
    const std::int64_t arcs =
        2 * std::clamp<std::int64_t>(TruncateToInt64(kTwoPi * r / (2 * kDash)), 4, 1024);
    const Extended step = kTwoPi / static_cast<Extended>(arcs);
    for (std::int64_t k = 0; k < arcs; k += 2) {
        // Each dash as two chords, close to the arc at any radius shown.
        const Extended a = step * static_cast<Extended>(k);
        const Spot from{centre.x + r * Cos(a), centre.y + r * Sin(a)};
        const Spot middle{centre.x + r * Cos(a + step / 2), centre.y + r * Sin(a + step / 2)};
        const Spot to{centre.x + r * Cos(a + step), centre.y + r * Sin(a + step)};
        Line(from, middle);
        canvas_.LineTo(px_.X(to.x), px_.Y(to.y));
    }
}

void ConstructionPen::Cross(Spot centre) {
    const Extended h = kMarkerHalf;
    Line({centre.x - h, centre.y - h}, {centre.x + h + 1, centre.y + h + 1});
    Line({centre.x - h, centre.y + h}, {centre.x + h + 1, centre.y - h - 1});
}

void ConstructionPen::Arrow(Spot from, Spot d) {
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

}  // namespace zirkota
