#include "model/ConstructionPen.h"

#include <algorithm>

#include "model/DrawingArea.h"

namespace zirkota {

namespace {

// A circle whose radius exceeds this many pixels shows as a straight line
// across the picture at most; its box would no longer fit the canvas's
// coordinates, so it is left out.
const Extended kLargestRadius = static_cast<Extended>(0x1p20);
constexpr int kArrowHead = 8;  // the length of an arrow head's sides, in pixels
constexpr int kArrowHeadDegrees = 25;
// A dashed circle is drawn as chords no longer than this many pixels of arc.
constexpr int kChordPixels = 3;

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

// Walks a pattern's on and off lengths along a stroke of `length` pixels
// from its start, handing each drawn stretch's start and end to `dash`.
template <typename Dash>
void EachDash(std::span<const std::uint8_t> lengths, Extended length, Dash&& dash) {
    Extended at = 0;
    for (std::size_t k = 0; at < length; k = (k + 1) % lengths.size()) {
        const Extended end = at + lengths[k];
        if (k % 2 == 0) dash(at, end < length ? end : length);
        at = end;
    }
}

}  // namespace

Spot Scaled(double x, double y, Extended scale) {
    return {x * scale, y * scale};
}

Extended Distance(Spot a, Spot b) {
    const Extended dx = a.x - b.x, dy = a.y - b.y;
    return Sqrt(dx * dx + dy * dy);
}

void ConstructionPen::Color(Ink ink) {
    canvas_.SetPenColor(ink.pen);
    dashes_ = DashLengths(ink.pattern);
}

void ConstructionPen::SolidLine(Spot from, Spot to) {
    canvas_.MoveTo(px_.X(from.x), px_.Y(from.y));
    canvas_.LineTo(px_.X(to.x), px_.Y(to.y));
}

void ConstructionPen::Line(Spot from, Spot to) {
    if (dashes_.empty())
        SolidLine(from, to);
    else
        DashedLine(from, to);
}

void ConstructionPen::DashedLine(Spot from, Spot to) {
    const Extended length = Distance(from, to);
    // A line far longer than the picture (from an instant centre nearly at
    // infinity) is drawn solid rather than in millions of dashes.
    const Extended reach = kPictureWidth + kPictureHeight;
    if (!(length > 0) || length > 64 * reach) return SolidLine(from, to);
    const Extended ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    EachDash(dashes_, length, [&](Extended a, Extended b) {
        SolidLine({from.x + ux * a, from.y + uy * a}, {from.x + ux * b, from.y + uy * b});
    });
}

void ConstructionPen::Circle(Spot centre, Extended radius) {
    if (IsNan(radius) || radius > kLargestRadius) return;
    if (!dashes_.empty()) return DashedCircle(centre, radius);
    canvas_.Ellipse(px_.X(centre.x + radius), px_.Y(centre.y + radius), px_.X(centre.x - radius),
                    px_.Y(centre.y - radius));
}

void ConstructionPen::DashedCircle(Spot centre, Extended radius) {
    if (!(radius >= 1)) return;
    // The picture's middle and the circle around it that holds the picture,
    // in the pivot's pixels.
    const Extended pivotX = px_.centerX, pivotY = px_.centerY;
    const Spot middle{Extended{kPictureWidth} / 2 - pivotX, pivotY - Extended{kPictureHeight} / 2};
    const Extended reach =
        Sqrt(Extended{kPictureWidth} * kPictureWidth + Extended{kPictureHeight} * kPictureHeight) /
            2 +
        2 * kArrowHead;
    const Extended apart = Distance(centre, middle);
    if (apart > radius + reach || apart < radius - reach) return;  // no part of it on the picture
    // A circle larger than the picture's: only its arc nearest the middle can
    // show, and that arc is at most pi times the reach long, half each way.
    Spot from{1, 0};  // where the pattern starts, as a unit direction from the centre
    Extended arc = kTwoPi * radius;
    if (radius > reach && apart > 0) {
        from = {(middle.x - centre.x) / apart, (middle.y - centre.y) / apart};
        arc = kTwoPi / 2 * reach + 2 * kChordPixels;
        const Extended back = -arc / 2 / radius;
        const Extended c = Cos(back), s = Sin(back);
        from = {from.x * c - from.y * s, from.y * c + from.x * s};
    }
    // Steps along the arc a pixel at a time by turning the direction, its
    // cosine and sine worked out once: every dash starts and ends on a whole
    // pixel of arc, and within a dash a chord is drawn every few pixels.
    const Extended c = Cos(1 / radius), s = Sin(1 / radius);
    const auto at = [&](Spot u) { return Spot{centre.x + u.x * radius, centre.y + u.y * radius}; };
    const std::int64_t length = TruncateToInt64(arc);
    Spot u = from;
    std::int64_t walked = 0;
    const auto turn = [&](std::int64_t to) {
        for (; walked < to; ++walked) u = {u.x * c - u.y * s, u.y * c + u.x * s};
    };
    std::size_t k = 0;
    for (std::int64_t a = 0; a < length; a += dashes_[k], k = (k + 1) % dashes_.size()) {
        if (k % 2 != 0) continue;
        const std::int64_t b = std::min<std::int64_t>(a + dashes_[k], length);
        turn(a);
        const Spot first = at(u);
        // A dash wholly off the picture is left out.
        const Extended margin = static_cast<Extended>(b - a + 1);
        if (Abs(first.x - middle.x) > Extended{kPictureWidth} / 2 + margin ||
            Abs(first.y - middle.y) > Extended{kPictureHeight} / 2 + margin)
            continue;
        canvas_.MoveTo(px_.X(first.x), px_.Y(first.y));
        while (walked < b) {
            turn(std::min<std::int64_t>(walked + kChordPixels, b));
            const Spot next = at(u);
            canvas_.LineTo(px_.X(next.x), px_.Y(next.y));
        }
    }
}

void ConstructionPen::PixelLine(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                std::int32_t y2) {
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
}

void ConstructionPen::Ring(Spot centre) {
    const Extended h = kMarkerHalf;
    canvas_.Ellipse(px_.X(centre.x + h), px_.Y(centre.y + h), px_.X(centre.x - h),
                    px_.Y(centre.y - h));
}

void ConstructionPen::Cross(Spot centre) {
    const Extended h = kMarkerHalf;
    SolidLine({centre.x - h, centre.y - h}, {centre.x + h + 1, centre.y + h + 1});
    SolidLine({centre.x - h, centre.y + h}, {centre.x + h + 1, centre.y - h - 1});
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
    SolidLine(tip, {tip.x - h * (ux * c - uy * s), tip.y - h * (uy * c + ux * s)});
    SolidLine(tip, {tip.x - h * (ux * c + uy * s), tip.y - h * (uy * c - ux * s)});
}

}  // namespace zirkota
