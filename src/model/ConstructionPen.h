#pragma once

#include <cstdint>
#include <span>

#include "arithmetic/ExtendedMath.h"
#include "model/Canvas.h"
#include "model/MechanismState.h"
#include "model/Palette.h"
#include "model/PixelCoordinates.h"

namespace zirkota {

// A point in the frame's pixels relative to the pivot, y up, unrounded.
struct Spot {
    Extended x, y;
};

Spot Scaled(double x, double y, Extended scale);
Extended Distance(Spot a, Spot b);

// What the constructions draw with: lines, circles, crosses and arrows at
// unrounded pixel spots of the frame, each rounded as the frame rounds. Lines,
// circles and arrow shafts take the ink's pattern; markers and arrow heads
// stay solid so that they read as points and directions.
class ConstructionPen {
  public:
    static constexpr int kMarkerHalf = 4;  // the small circles and crosses, in pixels

    ConstructionPen(const MechanismState& state, Canvas& canvas)
        : px_{state.centerX, state.centerY}, canvas_(canvas) {}

    void Color(Ink ink);
    void Line(Spot from, Spot to);
    // Left out when the radius is not a number or too large to show as more
    // than a straight line across the picture.
    void Circle(Spot centre, Extended radius);
    // The small solid circle that marks a point.
    void Ring(Spot centre);
    void Cross(Spot centre);
    // An arrow from `from` by `d` pixels, its head drawn from the tip back;
    // nothing when it is shorter than a pixel.
    void Arrow(Spot from, Spot d);
    // A solid line between two pixels of the canvas, as the frame's own
    // path points are.
    void PixelLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    std::int32_t X(Spot spot) const { return px_.X(spot.x); }
    std::int32_t Y(Spot spot) const { return px_.Y(spot.y); }

  private:
    void SolidLine(Spot from, Spot to);
    void DashedLine(Spot from, Spot to);
    void DashedCircle(Spot centre, Extended radius);

    PivotPixels px_;
    Canvas& canvas_;
    std::span<const std::uint8_t> dashes_;
};

}  // namespace zirkota
