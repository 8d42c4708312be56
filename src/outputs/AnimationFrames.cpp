// The parts of the animation that need no GIF library: frame names and the
// palette index of a pixel.
#include <cstdio>

#include "outputs/Animation.h"

namespace zirkota {

std::string FrameFileName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%03d.png", frame);
    return name;
}

std::uint8_t PaletteIndex(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    std::uint8_t best = 0;
    int bestDistance = -1;
    for (std::uint8_t k = 0; k < 4; ++k) {
        int distance = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = static_cast<int>((rgb >> shift) & 0xFF) -
                          static_cast<int>((kAnimationPalette[k] >> shift) & 0xFF);
            distance += d * d;
        }
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

}  // namespace zirkota
