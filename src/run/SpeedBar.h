#pragma once

#include <cstdint>

namespace zirkota {

// The speed track bar: its positions, where it stands at start, and the
// milliseconds between frames at each position (210 at the slowest, 9 less a
// step, 30 at the fastest).
struct SpeedBarRange {
    int minimum;
    int maximum;
    int start;
    int singleStep;  // arrow keys
    int pageStep;    // Page Up and Page Down
};
inline constexpr SpeedBarRange kSpeedBar{0, 20, 10, 1, 2};

constexpr std::uint32_t FrameIntervalAt(int position) {
    return static_cast<std::uint32_t>(210 - 9 * position);
}

}  // namespace zirkota
