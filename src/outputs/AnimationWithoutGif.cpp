// The WebAssembly build has no GIF library: an animated GIF is refused with a
// message, and frames as PNG files remain.
#include "outputs/Animation.h"

#include <utility>

namespace zirkota {

namespace {
constexpr const char* kNoGif = "cannot make the GIF: this build has no GIF library; --frames works";
}  // namespace

GifAnimation::GifAnimation(int width, int height, std::vector<std::uint32_t> palette)
    : width_(width), height_(height), palette_(std::move(palette)) {}
GifAnimation::~GifAnimation() = default;

Status GifAnimation::AddFrame(const PixelCanvas&) {
    return Status::Failure(kNoGif);
}

Status GifAnimation::Finish() {
    return Status::Failure(kNoGif);
}

}  // namespace zirkota
