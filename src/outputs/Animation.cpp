#include "outputs/Animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <utility>

namespace zirkota {

namespace {
GifFileType* File(void* gif) {
    return static_cast<GifFileType*>(gif);
}

// The encoder's output goes to the string given as its user data.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}
}  // namespace

GifAnimation::GifAnimation(int width, int height, std::vector<std::uint32_t> palette)
    : width_(width), height_(height), palette_(std::move(palette)) {}

GifAnimation::~GifAnimation() {
    if (gif_) {
        int error = 0;
        EGifCloseFile(File(gif_), &error);
    }
}

Status GifAnimation::Failure(const char* what, int code) {
    const char* text = GifErrorString(code);
    return Status::Failure(std::string("cannot make the GIF (") + what +
                           "): " + (text ? text : "unknown error"));
}

Status GifAnimation::AddFrame(const PixelCanvas& canvas) {
    if (canvas.Width() != width_ || canvas.Height() != height_)
        return Status::Failure("cannot make the GIF: frames of different sizes");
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

    if (!gif_) {
        int error = 0;
        GifFileType* gif = EGifOpen(&bytes_, AppendBytes, &error);
        if (!gif) return Failure("open", error);
        gif_ = gif;
        EGifSetGifVersion(gif, true);
        const int size = static_cast<int>(palette_.size());
        std::vector<GifColorType> colours(palette_.size());
        for (std::size_t k = 0; k < palette_.size(); ++k) {
            colours[k].Red = static_cast<GifByteType>(palette_[k] >> 16);
            colours[k].Green = static_cast<GifByteType>(palette_[k] >> 8);
            colours[k].Blue = static_cast<GifByteType>(palette_[k]);
        }
        ColorMapObject* map = GifMakeMapObject(size, colours.data());
        if (!map) return Failure("palette", E_GIF_ERR_NOT_ENOUGH_MEM);
        int bits = 1;
        while ((1 << bits) < size) ++bits;
        const int put = EGifPutScreenDesc(gif, width_, height_, bits, 0, map);
        GifFreeMapObject(map);
        if (put == GIF_ERROR) return Failure("screen", gif->Error);
        // Loop for ever: the application extension that viewers know.
        unsigned char loop[3] = {1, 0, 0};
        if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
            EGifPutExtensionBlock(gif, 3, loop) == GIF_ERROR ||
            EGifPutExtensionTrailer(gif) == GIF_ERROR)
            return Failure("loop", gif->Error);
    }
    GifFileType* gif = File(gif_);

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

    GraphicsControlBlock control;
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = kGifFrameDelay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR)
        return Failure("frame delay", gif->Error);
    const int width = right - left + 1;
    if (EGifPutImageDesc(gif, left, top, width, bottom - top + 1, false, nullptr) == GIF_ERROR)
        return Failure("frame", gif->Error);
    for (int y = top; y <= bottom; ++y) {
        GifPixelType* row = indices.data() + static_cast<std::size_t>(y) * width_ + left;
        if (EGifPutLine(gif, row, width) == GIF_ERROR) return Failure("pixels", gif->Error);
    }
    previous_ = std::move(indices);
    ++frames_;
    return {};
}

Status GifAnimation::Finish() {
    if (!gif_) return Status::Failure("cannot make the GIF: no frames");
    int error = 0;
    const int closed = EGifCloseFile(File(gif_), &error);
    gif_ = nullptr;
    if (closed == GIF_ERROR) return Failure("close", error);
    return {};
}

}  // namespace zirkota
