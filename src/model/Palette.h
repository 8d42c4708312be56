#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/Canvas.h"

namespace zirkota {

// How a construction's lines are stroked: where two of them would look alike
// in grey, one is dashed, so that a copy on a grey printer still tells them
// apart.
enum class LinePattern : std::uint8_t { Solid, Dashed, Dotted, DashDot };

// The on and off lengths of a pattern, in pixels of the screen; empty for a
// solid line.
std::span<const std::uint8_t> DashLengths(LinePattern pattern);

// The same lengths times `unit` as SVG's stroke-dasharray writes them,
// "9 5"; empty for a solid line.
std::string SvgDashArray(LinePattern pattern, double unit);

// A colour with its line pattern.
struct Ink {
    PenColor pen;
    LinePattern pattern;
};

// The one palette of the constructions, for the screen, the page and every
// figure and plot. Its colours stay apart from each other and from the
// frame's black, red and blue for the common colour-vision deficiencies
// (protanopia, deuteranopia, tritanopia), and in grey wherever they share a
// line pattern; PaletteTest states by how much.
namespace palette {

inline constexpr Ink kTrace{PenColor{0xD7AB65}, LinePattern::Solid};  // tan, over the blue path
inline constexpr Ink kPole{PenColor{0xD71572},
                           LinePattern::Dotted};  // magenta: P and the normal PT
inline constexpr Ink kMovingCentrode{PenColor{0x31B899}, LinePattern::Dashed};     // sea green
inline constexpr Ink kFixedCentrode{PenColor{0xAC654A}, LinePattern::DashDot};     // brown
inline constexpr Ink kOsculating{PenColor{0x3C1975}, LinePattern::Solid};          // dark indigo
inline constexpr Ink kInflectionCircle{PenColor{0x8A3E22}, LinePattern::DashDot};  // rust
inline constexpr Ink kTracerVelocity{PenColor{0x00767D}, LinePattern::Solid};      // dark teal
inline constexpr Ink kPlanetVelocity{PenColor{0xB074A7}, LinePattern::Dashed};     // mauve
inline constexpr Ink kTracerAcceleration{PenColor{0xFF3CEF}, LinePattern::Solid};  // bright magenta
inline constexpr Ink kPlanetAcceleration{PenColor{0xB800AD}, LinePattern::Dashed};  // purple

// The train and its path in the figures and plots: the frame's own colours,
// as the screen draws them.
inline constexpr PenColor kWheels = PenColor::Black;
inline constexpr PenColor kLinks = PenColor::Red;  // the crank and the arm
inline constexpr PenColor kPath = PenColor::Blue;

}  // namespace palette

}  // namespace zirkota
