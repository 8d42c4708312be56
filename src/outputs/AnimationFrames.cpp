// The parts of the animation that need no GIF library: frame names and the
// palette index of a pixel.
#include <cstdio>

#include "outputs/Animation.h"

#include <iterator>

#include "model/Constructions.h"

namespace zirkota {

std::string FrameFileName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%03d.png", frame);
    return name;
}

std::vector<std::uint32_t> AnimationPaletteWith(ViewOptions shown) {
    std::vector<std::uint32_t> palette(std::begin(kAnimationPalette), std::end(kAnimationPalette));
    for (const Construction* construction : Constructions())
        if (shown.Has(construction->option))
            for (const ConstructionColor& color : construction->colors)
                palette.push_back(Rgb(color.pen));
    // The letters and the legend's words over the constructions.
    if (shown.Any()) palette.push_back(Rgb(kLetterInk));
    std::size_t size = 2;
    while (size < palette.size()) size *= 2;
    palette.resize(size, palette.back());
    return palette;
}

std::uint8_t PaletteIndex(std::uint32_t rgb) {
    static const std::vector<std::uint32_t> classic = AnimationPaletteWith(ViewOptions{});
    return PaletteIndex(rgb, classic);
}

std::uint8_t PaletteIndex(std::uint32_t rgb, const std::vector<std::uint32_t>& palette) {
    rgb &= 0xFFFFFF;
    std::uint8_t best = 0;
    int bestDistance = -1;
    for (std::uint8_t k = 0; k < palette.size(); ++k) {
        int distance = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = static_cast<int>((rgb >> shift) & 0xFF) -
                          static_cast<int>((palette[k] >> shift) & 0xFF);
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
