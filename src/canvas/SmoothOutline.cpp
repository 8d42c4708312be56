#include "canvas/SmoothOutline.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

namespace {

// The far circle's radius (a square's half side, in fact): far enough
// outside the picture that nothing cut off there can show. A construction's
// circle of a radius of 100 000 pixels would take the window's painter a
// second, and the page's canvas misplaces what shows of one so large.
constexpr Extended kReach = 4096;
// How far a chord standing for a piece of an outline may leave the curve: a
// twentieth of a pixel (the quotient rounds as the literal 0.05L would).
Extended Flat() {
    return Extended(1) / 20;
}

OutlinePoint PixelCentre(Extended x, Extended y) {
    return {static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5};
}

// The cosine and sine of 2 pi / 2^k, the turns by which pieces of an
// outline are halved; deep enough for a piece a twentieth of a pixel from
// the curve at any radius a canvas may be given.
struct Turn {
    Extended cos, sin;
};
constexpr std::size_t kDepth = 40;
const std::array<Turn, kDepth + 1>& Turns() {
    static const std::array<Turn, kDepth + 1> turns = [] {
        std::array<Turn, kDepth + 1> made{};
        Extended angle = kTwoPi;
        for (Turn& turn : made) {
            turn = {Cos(angle), Sin(angle)};
            angle = angle / 2;
        }
        return made;
    }();
    return turns;
}

// One piece of an outline: its ends on the unit circle, at angles 2 pi / 2^depth apart.
struct Piece {
    std::size_t depth;
    Extended u0, v0, u1, v1;
};

// The closed outline through the pixel centres (cx + rx cos t, cy + ry sin t),
// as chords no farther than Flat() from it within kReach. An arc lies within
// the box of its chord grown by max(rx, ry) (1 - cos(half its angle)); a
// piece whose grown box lies wholly beyond one side of kReach is one chord,
// which lies there too, its ends brought within twice kReach on that side,
// so only the pieces near the picture are halved further and the inside
// stays the ellipse's wherever it can show.
void Outline(Extended cx, Extended cy, Extended rx, Extended ry,
             std::vector<OutlinePoint>& points) {
    const Extended r = std::max(rx, ry);
    const Extended flat = Flat();
    const auto within = [](Extended v) { return std::clamp<Extended>(v, -2 * kReach, 2 * kReach); };
    const std::array<Turn, kDepth + 1>& turns = Turns();
    std::vector<Piece> pieces{{0, 1, 0, 1, 0}};
    bool wasFar = false;
    while (!pieces.empty()) {
        const Piece piece = pieces.back();
        pieces.pop_back();
        const Extended x0 = cx + rx * piece.u0, y0 = cy + ry * piece.v0;
        const Extended x1 = cx + rx * piece.u1, y1 = cy + ry * piece.v1;
        const Turn& half = turns[std::min(piece.depth + 1, kDepth)];
        const Extended bulge = r * (1 - half.cos);
        const bool far = std::max(x0, x1) + bulge < -kReach || std::min(x0, x1) - bulge > kReach ||
                         std::max(y0, y1) + bulge < -kReach || std::min(y0, y1) - bulge > kReach;
        if (!far && bulge > flat && piece.depth < kDepth) {
            const Extended um = piece.u0 * half.cos - piece.v0 * half.sin;
            const Extended vm = piece.u0 * half.sin + piece.v0 * half.cos;
            pieces.push_back({piece.depth + 1, um, vm, piece.u1, piece.v1});
            pieces.push_back({piece.depth + 1, piece.u0, piece.v0, um, vm});
            continue;
        }
        // A piece starts where the last one ended, except where the outline
        // comes back from far away or goes there.
        if (points.empty() || far != wasFar)
            points.push_back(far ? PixelCentre(within(x0), within(y0)) : PixelCentre(x0, y0));
        points.push_back(far ? PixelCentre(within(x1), within(y1)) : PixelCentre(x1, y1));
        wasFar = far;
    }
}

}  // namespace

void EllipseOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                    std::vector<OutlinePoint>& points) {
    points.clear();
    const Extended left = std::min(x1, x2), right = std::max(x1, x2);
    const Extended top = std::min(y1, y2), bottom = std::max(y1, y2);
    const Extended width = right - left, height = bottom - top;
    if (width <= 2 || height <= 2) return;
    Outline(left + (width - 1) / 2, top + (height - 1) / 2, (width - 1) / 2, (height - 1) / 2,
            points);
}

std::optional<OutlineSegment> LineWithinReach(double ax, double ay, double bx, double by) {
    // Liang and Barsky.
    const Extended x0 = ax, y0 = ay;
    const Extended dx = Extended(bx) - x0, dy = Extended(by) - y0;
    Extended enter = 0, leave = 1;
    const std::pair<Extended, Extended> sides[] = {
        {-dx, x0 + kReach}, {dx, kReach - x0}, {-dy, y0 + kReach}, {dy, kReach - y0}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const Extended t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave) return std::nullopt;
    return OutlineSegment{PixelCentre(x0 + enter * dx, y0 + enter * dy),
                          PixelCentre(x0 + leave * dx, y0 + leave * dy)};
}

}  // namespace zirkota
