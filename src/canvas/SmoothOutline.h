#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zirkota {

// The shapes of a smooth drawing of the picture (the window's and the
// page's), cut at a far circle around it: rasterisers work in fixed point or
// in floats, do not take the 32-bit extremes a canvas may be given, and
// stroke a curve whole, however little of it shows. What lies beyond the
// circle cannot show.

// A point of a smooth drawing in canvas coordinates, where the canvas's
// pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
struct OutlinePoint {
    double x, y;
    bool operator==(const OutlinePoint&) const = default;
};

// The closed outline of the ellipse call with the box x1..x2-1, y1..y2-1 (in
// either order), through the centres of the box's outer pixels: chords no
// farther than a twentieth of a pixel from the curve near the picture, and
// beyond the far circle chords that only keep the inside on its side. The
// points go into `points` (emptied first): the first starts the outline,
// each next one is joined to the one before, and the last to the first. A
// box narrower or lower than three pixels has no inside and gets no outline
// (a drawing fills it with the pen's colour); an empty box gets none either.
void EllipseOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                    std::vector<OutlinePoint>& points);

// The part of the line from the centre of pixel (ax, ay) to that of (bx, by)
// that lies within the far circle's square; none when it lies wholly outside.
// The ends may be unrounded points (model/Canvas.h's ExactPoint), whose
// "pixel centre" lies half a pixel right of and below them as well.
struct OutlineSegment {
    OutlinePoint from, to;
};
std::optional<OutlineSegment> LineWithinReach(double ax, double ay, double bx, double by);

}  // namespace zirkota
