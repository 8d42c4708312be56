#pragma once

#include <string>

namespace zirkota {

// The display text of a ratio: four decimals ("3.0000", "-0.0313"), or the
// ten-character exponent form (" 1.0E+0040") from 2^120 on.
std::string FormatRatio(double value);

}  // namespace zirkota
