// The WebAssembly build has no GIF library: an animated GIF is refused with a
// message, and frames as PNG files remain.
#include "Animation.h"

namespace zirkota {

namespace {
constexpr const char* kNoGif = "cannot make the GIF: this build has no GIF library; --frames works";
}  // namespace

GifAnimation::GifAnimation(int width, int height) : width_(width), height_(height) {}
GifAnimation::~GifAnimation() = default;

std::string GifAnimation::AddFrame(const PixelCanvas&) {
    return kNoGif;
}

std::string GifAnimation::Finish() {
    return kNoGif;
}

}  // namespace zirkota
