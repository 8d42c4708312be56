#pragma once

#include "arithmetic/ExtendedMath.h"
#include "model/Canvas.h"
#include "model/MechanismState.h"
#include "model/PixelCoordinates.h"

namespace zirkota {

// A point in the frame's pixels relative to the pivot, y up, unrounded.
struct Spot {
    Extended x, y;
};

Spot Scaled(double x, double y, Extended scale);
Extended Distance(Spot a, Spot b);

// What the constructions draw with: lines, circles, crosses and arrows at
// unrounded pixel spots of the frame, each rounded as the frame rounds.
class ConstructionPen {
  public:
    static constexpr int kMarkerHalf = 4;  // the small circles and crosses, in pixels

    ConstructionPen(const MechanismState& state, Canvas& canvas)
        : px_{state.centerX, state.centerY}, canvas_(canvas) {}

    void Color(PenColor color) { canvas_.SetPenColor(color); }
    void Line(Spot from, Spot to);
    // Left out when the radius is not a number or too large to show as more
    // than a straight line across the picture.
    void Circle(Spot centre, Extended radius);
    // The circle as dashes with gaps between, so that a line it lies on shows.
    void DashedCircle(Spot centre, Extended radius);
    void Cross(Spot centre);
    // An arrow from `from` by `d` pixels, its head drawn from the tip back;
    // nothing when it is shorter than a pixel.
    void Arrow(Spot from, Spot d);

  private:
    PivotPixels px_;
    Canvas& canvas_;
};

}  // namespace zirkota
