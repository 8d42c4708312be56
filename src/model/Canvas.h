#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zirkota {

// A pen colour as RGB: the four a frame uses are named; the constructions
// drawn over it (model/Constructions.h) each name their own, from a palette
// that colour-blind readers tell apart and apart from the frame's.
enum class PenColor : std::uint32_t {
    White = 0xFFFFFF,
    Black = 0x000000,
    Red = 0xFF0000,
    Blue = 0x0000FF,
};

constexpr std::uint32_t Rgb(PenColor color) {
    return static_cast<std::uint32_t>(color);
}
// The colour as CSS and SVG write it: "#rrggbb".
std::string CssColor(PenColor color);
// "white", "black", "red", "blue", or the construction colour's name.
std::string_view ColorName(PenColor color);

// A point of the picture before it is rounded to the pixel a canvas call
// takes, in the same coordinates: the call's pixel lies within half a pixel
// of it along each axis.
struct ExactPoint {
    double x = 0, y = 0;
    bool operator==(const ExactPoint&) const = default;
};

// What frame drawing needs of a drawing surface. Coordinates are integer
// pixels from the top-left corner, y downwards; the surface clips.
//  - Ellipse: (x1, y1) and (x2, y2) are opposite corners in either order; the
//    figure covers columns min..max-1 and rows min..max-1, outlined with the
//    pen and filled with the white brush; the current position is untouched.
//  - MoveTo: sets the current position, draws nothing.
//  - LineTo: draws from the current position up to, not including, (x, y),
//    then moves there; a line to the current position draws nothing.
//  - MoveToExact, LineToExact: the same at the pixel (x, y), which is `exact`
//    rounded; a smooth drawing takes the unrounded point, every other canvas
//    the pixel alone.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void SetPenColor(PenColor color) = 0;
    virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    virtual void MoveToExact(std::int32_t x, std::int32_t y, ExactPoint /*exact*/) { MoveTo(x, y); }
    virtual void LineToExact(std::int32_t x, std::int32_t y, ExactPoint /*exact*/) { LineTo(x, y); }
};

}  // namespace zirkota
