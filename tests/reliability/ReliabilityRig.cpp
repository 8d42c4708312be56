/*
 * Builds the expected picture of one frame, at an angle summed step by step, and compares pictures
 * inside the erase disc.
 */
#include "ReliabilityRig.h"

#include "arithmetic/ExtendedMath.h"

namespace zirkota::reliability {

double FrameAngle(double step, int k) {
    double phi = 0;
    // The sum returns to double after each step, so rounding accumulates; k * step could differ in
    // the last bits.
    for (int j = 0; j < k; ++j) phi = StoreDouble(static_cast<Extended>(phi) + step);
    return phi;
}

bool SameInsideEraseDisc(const PixelCanvas& a, const PixelCanvas& b, std::int32_t centerX,
                         std::int32_t centerY) {
    // One pixel inside the disc's edge, so that the outline's own raster does not count.
    constexpr std::int64_t kInner = kEraseRadius - 1;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const std::int64_t dx = x - centerX;
            const std::int64_t dy = y - centerY;
            // Squared distances avoid a root; a pixel exactly kInner away is already skipped.
            if (dx * dx + dy * dy >= kInner * kInner) continue;
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        }
    }
    return true;
}

PixelCanvas ReferenceFrame(const MechanismState& state, double phi) {
    MechanismState copy = state;
    copy.phi = phi;
    PixelCanvas canvas;
    EraseFrame(copy, canvas);
    DrawFrame(copy, canvas);
    return canvas;
}

}  // namespace zirkota::reliability
