#pragma once

#include <cstdint>
#include <limits>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

// A 64-bit pixel coordinate held to the 32-bit range the canvases take.
inline std::int32_t SaturatePixel(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
}

// Nearest integer, a half going to the even neighbour, as a 32-bit pixel
// coordinate; values beyond the 32-bit range saturate, NaN gives 0.
inline std::int32_t RoundPixel(Extended value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (IsNan(value)) return 0;
    const Extended nearest = RoundToEven(value);
    if (nearest <= static_cast<Extended>(kMin)) return static_cast<std::int32_t>(kMin);
    if (nearest >= static_cast<Extended>(kMax)) return static_cast<std::int32_t>(kMax);
    return static_cast<std::int32_t>(TruncateToInt64(nearest));
}

// Drawing coordinates of a model value already in pixels (a length times the
// scale), y up, centred on the pivot.
struct PivotPixels {
    std::int32_t centerX, centerY;
    std::int32_t X(Extended a) const {
        return SaturatePixel(std::int64_t{centerX} + RoundPixel(a));
    }
    std::int32_t Y(Extended b) const {
        return SaturatePixel(std::int64_t{centerY} - RoundPixel(b));
    }
};

}  // namespace zirkota
