#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/PixelCanvas.h"
#include "model/Expected.h"
#include "model/ViewOverlay.h"
#include "outputs/GifEncoder.h"
#include "run/SpeedBar.h"

namespace zirkota {

// The delay of every GIF frame in hundredths of a second: the time between
// ticks with the speed bar where it stands at start.
inline constexpr int kGifFrameDelay = static_cast<int>(FrameIntervalAt(kSpeedBar.start) / 10);

// The GIF's palette: white, black, red and blue, as 0xRRGGBB.
inline constexpr std::uint32_t kAnimationPalette[4] = {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF};

// The name of frame k (0..300) in a frames folder: "frame-007.png".
std::string FrameFileName(int frame);

// The palette of a run's GIF: the four above, and with constructions shown
// the colours they draw in, as many entries as a GIF's palette can have (a
// power of two, the last colour repeated).
std::vector<std::uint32_t> AnimationPaletteWith(ViewOptions shown);

// An animated GIF built frame by frame in memory. The classic picture uses
// only the four pen colours, so one global palette of white, black, red and
// blue (two bits a pixel) holds it exactly; the constructions' colours join
// them when a palette with them is given. After the first frame each frame stores only
// the rectangle in which it differs from the one before and leaves the rest
// on the screen; the animation loops for ever.
class GifAnimation {
  public:
    GifAnimation(int width, int height,
                 std::vector<std::uint32_t> palette = AnimationPaletteWith(ViewOptions{}));
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // Adds the canvas's picture as the next frame.
    Status AddFrame(const PixelCanvas& canvas);
    // Ends the file; the bytes are then in Bytes().
    Status Finish();
    const std::string& Bytes() const { return bytes_; }
    int Frames() const { return frames_; }

  private:
    int width_, height_;
    std::vector<std::uint32_t> palette_;
    std::unique_ptr<GifEncoder> encoder_;
    std::string bytes_;
    std::vector<std::uint8_t> previous_;  // palette indices of the last frame
    int frames_ = 0;
};

// Palette index of a pixel 0xRRGGBB: white 0, black 1, red 2, blue 3; any
// other colour takes the nearest of the four.
std::uint8_t PaletteIndex(std::uint32_t rgb);
// The same in another palette: the exact colour, or the nearest.
std::uint8_t PaletteIndex(std::uint32_t rgb, const std::vector<std::uint32_t>& palette);

}  // namespace zirkota
