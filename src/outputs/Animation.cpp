#include "outputs/Animation.h"

#include <algorithm>
#include <utility>

namespace zirkota {

GifAnimation::GifAnimation(int width, int height, std::vector<std::uint32_t> palette)
    : width_(width), height_(height), palette_(std::move(palette)) {}

GifAnimation::~GifAnimation() = default;

Status GifAnimation::AddFrame(const PixelCanvas& canvas) {
    if (canvas.Width() != width_ || canvas.Height() != height_)
        return Status::Failure("cannot make the GIF: frames of different sizes");
    if (!bytes_.empty()) return Status::Failure("cannot make the GIF: it is finished");
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<std::uint8_t> indices(count);
    const std::uint32_t* pixels = canvas.Pixels();
    // Runs of one colour are the rule: the last pixel's index is kept.
    std::uint32_t last = pixels[0];
    std::uint8_t lastIndex = PaletteIndex(last, palette_);
    for (std::size_t k = 0; k < count; ++k) {
        if (pixels[k] != last) {
            last = pixels[k];
            lastIndex = PaletteIndex(last, palette_);
        }
        indices[k] = lastIndex;
    }

    if (!encoder_) {
        encoder_ = std::make_unique<GifEncoder>(width_, height_, palette_);
        encoder_->LoopForever();
    }

    // The rectangle that changed since the last frame; the whole picture first.
    int left = 0, top = 0, right = width_ - 1, bottom = height_ - 1;
    if (!previous_.empty()) {
        left = width_;
        top = height_;
        right = -1;
        bottom = -1;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t k = static_cast<std::size_t>(y) * width_ + x;
                if (indices[k] == previous_[k]) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) left = right = top = bottom = 0;  // unchanged: one pixel again
    }
    encoder_->Frame(kGifFrameDelay, left, top, right - left + 1, bottom - top + 1,
                    indices.data() + static_cast<std::size_t>(top) * width_ + left, width_);
    previous_ = std::move(indices);
    ++frames_;
    return {};
}

Status GifAnimation::Finish() {
    if (!encoder_) return Status::Failure("cannot make the GIF: no frames");
    encoder_->Finish();
    bytes_ = encoder_->TakeBytes();
    encoder_.reset();
    return {};
}

}  // namespace zirkota
