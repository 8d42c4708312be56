#pragma once

#include <cstdint>
#include <string_view>

#include "model/Canvas.h"

namespace zirkota {

// The picture's own lettering: a font of 5 × 7 pixel cells (a row more for
// descenders) drawn as runs of line calls, so that the window, the page and
// the renderer show the same pixels for the same text. `scale` magnifies
// every pixel of a cell to a square of that many pixels. Text is UTF-8; a
// character the font lacks shows as '?'. "₀" is a small 0 below the line.
inline constexpr int kFontCellWidth = 5;
inline constexpr int kFontAdvance = 6;  // a cell and a column of space
inline constexpr int kFontAscent = 7;   // rows above and on the baseline
inline constexpr int kFontDescent = 1;  // rows below it

// The width of `text`'s ink and spacing at `scale`, in pixels.
std::int32_t PixelTextWidth(std::string_view text, int scale);

// Draws `text` with the top of its cells at `top` and its first column at
// `left`, in the canvas's current pen colour.
void DrawPixelText(Canvas& canvas, std::int32_t left, std::int32_t top, std::string_view text,
                   int scale);

}  // namespace zirkota
