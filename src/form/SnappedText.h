#pragma once

#include <string>

#include "arithmetic/ExtendedMath.h"

namespace zirkota::form {

// The step a dragged length snaps to at `scale` pixels per length unit: the
// largest 1, 2 or 5 times a power of ten that is at most one pixel long, so
// that a pixel of pointer movement changes the text by at most one step.
struct LengthStep {
    int digit = 1;     // 1, 2 or 5
    int exponent = 0;  // the power of ten
};
LengthStep StepAtScale(double scale);

// `value` rounded to a whole number of steps, as the shortest decimal text
// ("23.5", "-120", "0.05"); "0" when it rounds to nothing. A value too large
// for whole steps keeps the shortest text of its double.
std::string SnappedText(Extended value, LengthStep step);

}  // namespace zirkota::form
