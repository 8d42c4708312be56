/*
 * Recomposes the shown pixels only where the picture or the layer reports a change.
 */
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
    changes_.clear();
    for (const PixelRect& rect : picture_.TakeChanges()) changes_.push_back(rect);
    for (const PixelRect& rect : overlay_.TakeChanges()) changes_.push_back(rect);
    // Rectangles of the two sources may overlap; Compose reads only the sources, so a second pass
    // gives the same pixels.
    for (const PixelRect& rect : changes_) shown_.Compose(picture_, overlay_, rect);
    return changes_;
}

}  // namespace zirkota
