#include "canvas/LayeredPicture.h"

namespace zirkota {

LayeredPicture::LayeredPicture(int width, int height)
    : picture_(width, height), overlay_(width, height), shown_(width, height) {
    overlay_.SetOutlineOnly(true);
}

void LayeredPicture::Clear() {
    picture_.Clear();
    overlay_.Clear();
}

std::span<const PixelRect> LayeredPicture::TakeChanges() {
    return shown_.ComposeChanges(picture_, overlay_);
}

}  // namespace zirkota
