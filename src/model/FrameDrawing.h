#pragma once

#include <array>
#include <cstdint>

#include "model/Canvas.h"
#include "model/MechanismState.h"

namespace zirkota {

inline constexpr int kPathPoints = 602;  // the path curve's LineTo calls
inline constexpr int kPathDivisions = 600;

// Paints the white erase disc over the previous frame.
void EraseFrame(const MechanismState& state, Canvas& canvas);

// Draws the mechanism at the crank angle phi and the whole path curve, every
// path point computed afresh. Writes only the frame scratch fields.
void DrawFrame(MechanismState& state, Canvas& canvas);

// The path curve depends on the geometry and the entries, not on the crank
// angle. The cache keeps the pixels of the last curve traced and the scratch
// values it leaves, and traces again only when one of its inputs changed.
class PathCache {
  public:
    struct Point {
        std::int32_t x, y;
    };
    struct Path {
        Point start;                            // the MoveTo before the curve
        std::array<Point, kPathPoints> points;  // the LineTo targets
        // The same points unrounded, for a smooth drawing.
        ExactPoint exactStart;
        std::array<ExactPoint, kPathPoints> exactPoints;
        double tracerX, tracerY, pathAngle;  // scratch values after the last point
    };

    const Path& For(const MechanismState& state);

  private:
    // The fields of the state that tracing the path reads, the doubles as
    // their bits. The curve is traced from these alone, on a state that holds
    // nothing else, and the cache compares all of them: a field that tracing
    // reads but that is missing here traces a wrong curve, which the tests
    // see, never a stale one.
    struct Inputs {
        std::uint64_t i, l1, l2, scale;
        std::int32_t w, centerX, centerY;
        bool operator==(const Inputs&) const = default;
        static Inputs Of(const MechanismState& state);
        MechanismState State() const;  // these fields, every other one zero
    };
    bool valid_ = false;
    Inputs inputs_{};
    Path path_{};
};

// The same frame as DrawFrame, with the path curve taken from the cache: the
// same canvas calls with the same arguments, and the same scratch fields.
void DrawFrame(MechanismState& state, Canvas& canvas, PathCache& cache);

}  // namespace zirkota
