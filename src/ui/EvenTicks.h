#pragma once

class QSlider;

namespace zirkota {

// Paints a horizontal slider with its tick marks below at a fractional
// screen scale (150 %), where the style's one-pixel ticks, placed on whole
// pixels and then enlarged, come out one or two screen pixels wide and
// unevenly apart. Here each tick is one screen pixel wide and the ticks stand
// a whole number of screen pixels apart, centred on the middle position;
// the handle stands with its point on the tick of its position.
void PaintSliderWithEvenTicks(QSlider& slider);

}  // namespace zirkota
