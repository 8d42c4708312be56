#pragma once

#include <span>

#include "canvas/PixelCanvas.h"
#include "model/DrawingArea.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// The picture with a layer over it. Frames draw into Picture(); the
// constructions a user chose to show draw into the layer, where white is
// see-through. Shown() is what the screen shows: the layer where it is not
// white, the picture elsewhere. With nothing on the layer it equals the
// picture pixel for pixel; clearing the layer leaves no trace, and the
// picture under a moving construction keeps no trail of it.
class LayeredPicture final : public OverlaySurface {
  public:
    explicit LayeredPicture(int width = kPictureWidth, int height = kPictureHeight);

    PixelCanvas& Picture() { return picture_; }
    const PixelCanvas& Picture() const { return picture_; }
    const PixelCanvas& Shown() const { return shown_; }

    // Whitens the picture and the layer (the shown pixels with the next TakeChanges).
    void Clear();

    void ClearOverlay() override { overlay_.Clear(); }
    Canvas& OverlayCanvas() override { return overlay_; }

    // The parts of Shown() that differ from the last call, brought up to
    // date, in PixelCanvas::TakeChanges's form.
    std::span<const PixelRect> TakeChanges();

  private:
    PixelCanvas picture_;
    PixelCanvas overlay_;
    PixelCanvas shown_;  // written by ComposeChanges alone
};

}  // namespace zirkota
