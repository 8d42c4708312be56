#pragma once

#include <string>

namespace zirkota {

// A number to `digits` significant digits as printf's "%g" writes it, from
// its exact binary value on every platform.
std::string SignificantText(double value, int digits);

}  // namespace zirkota
