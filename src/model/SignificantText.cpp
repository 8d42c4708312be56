#include "model/SignificantText.h"

#include <cstdlib>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

namespace {

// Drops the zeros that end a fraction, and the point with them.
std::string WithoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string SignificantText(double value, int digits) {
    if (value == 0) return "0";
    // The exponent after rounding decides between the two forms, as in "%g".
    const std::string scientific = ScientificText(value, digits - 1);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent < -4 || exponent >= digits)
        return WithoutTrailingZeros(scientific.substr(0, e)) + scientific.substr(e);
    return WithoutTrailingZeros(FixedText(value, digits - 1 - exponent));
}

}  // namespace zirkota
