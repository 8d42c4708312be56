#pragma once

#include <cstdint>

namespace zirkota {

// The four pen colours a frame uses, as RGB, then the colours of the
// constructions drawn over it (see ViewOverlay.h), from a palette that
// colour-blind readers tell apart and apart from the frame's own.
enum class PenColor : std::uint32_t {
    White = 0xFFFFFF,
    Black = 0x000000,
    Red = 0xFF0000,
    Blue = 0x0000FF,
    Velocity = 0x009E73,          // bluish green
    Acceleration = 0xCC79A7,      // reddish purple
    Pole = 0xE69F00,              // orange: the instant centre, the normal, the moving centrode
    FixedCentrode = 0x56B4E9,     // sky blue
    Curvature = 0x6A3D9A,         // dark purple: the osculating circle and its centre
    InflectionCircle = 0x8C6D00,  // dark yellow
};

constexpr std::uint32_t Rgb(PenColor color) {
    return static_cast<std::uint32_t>(color);
}
const char* ColorName(PenColor color);  // "white", "black", "red", "blue"

// What frame drawing needs of a drawing surface. Coordinates are integer
// pixels from the top-left corner, y downwards; the surface clips.
//  - Ellipse: (x1, y1) and (x2, y2) are opposite corners in either order; the
//    figure covers columns min..max-1 and rows min..max-1, outlined with the
//    pen and filled with the white brush; the current position is untouched.
//  - MoveTo: sets the current position, draws nothing.
//  - LineTo: draws from the current position up to, not including, (x, y),
//    then moves there; a line to the current position draws nothing.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void SetPenColor(PenColor color) = 0;
    virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
};

}  // namespace zirkota
