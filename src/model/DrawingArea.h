#pragma once

#include <cstdint>

namespace zirkota {

// The drawing area every frame is drawn into, in pixels from its top-left
// corner, y downwards.

// The picture: the paint box of the window, and the pixel canvas's default size.
inline constexpr std::int32_t kPictureWidth = 633;
inline constexpr std::int32_t kPictureHeight = 553;

// The fixed pivot the first activation sets, near the middle of the picture.
inline constexpr std::int32_t kPivotX = 315;
inline constexpr std::int32_t kPivotY = 277;

// A run draws frames 0 .. kFramesPerRun, one crank step apart.
inline constexpr std::int32_t kFramesPerRun = 300;

// The white disc around the pivot that erases the previous frame.
inline constexpr std::int32_t kEraseRadius = 273;

// The larger of the wheel extent and the tracer's reach is drawn this far from
// the pivot, inside the erase disc.
inline constexpr std::int32_t kDrawnReach = 267;
static_assert(kDrawnReach < kEraseRadius, "a frame must lie inside the disc that erases it");

}  // namespace zirkota
