#pragma once

#include "Canvas.h"
#include "MechanismState.h"

namespace zirkota {

inline constexpr int kEraseRadius = 273;  // pixels around the pivot
inline constexpr int kPathPoints = 602;   // the path curve's LineTo calls
inline constexpr int kPathDivisions = 600;

// Paints the white erase disc over the previous frame.
void EraseFrame(const MechanismState& state, Canvas& canvas);

// Draws the mechanism at the crank angle phi and the whole path curve. Writes
// only the frame scratch fields of the state.
void DrawFrame(MechanismState& state, Canvas& canvas);

}  // namespace zirkota
