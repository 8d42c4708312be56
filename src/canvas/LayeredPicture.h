#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "canvas/ChangeTracker.h"
#include "canvas/LayerSplit.h"
#include "canvas/PixelCanvas.h"
#include "canvas/RecordingCanvas.h"
#include "model/DrawingArea.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// The picture with a layer over it. Frames draw into Picture(); the
// constructions a user chose to show draw into the layer, where white is
// see-through. Shown() is what the screen shows: the layer where it is not
// white, the picture elsewhere. With nothing on the layer it equals the
// picture pixel for pixel; clearing the layer leaves no trace, and the
// picture under a moving construction keeps no trail of it.
//
// The layer's calls are kept and drawn when the changes are taken: those of
// the still construction colour (StillConstructionColor: the fixed
// centrode's), the same from frame to frame, onto a still layer of their own
// that is drawn again only when they change, and the rest onto the moving
// layer.
class LayeredPicture final : public OverlaySurface {
  public:
    explicit LayeredPicture(int width = kPictureWidth, int height = kPictureHeight);

    PixelCanvas& Picture() { return picture_; }
    const PixelCanvas& Picture() const { return picture_; }
    const PixelCanvas& Shown() const { return shown_; }

    // Whitens the picture and the layer (the shown pixels with the next TakeChanges).
    void Clear();

    void ClearOverlay() override { calls_.Clear(); }
    Canvas& OverlayCanvas() override { return calls_; }
    // The layer's calls since it was last cleared, for a front-end that
    // draws the constructions again at another resolution.
    const std::vector<CanvasCall>& OverlayCalls() const { return calls_.Calls(); }

    // The parts of Shown() that differ from the last call, brought up to
    // date, in PixelCanvas::TakeChanges's form.
    std::span<const PixelRect> TakeChanges();

  private:
    // Draws the layer's calls onto the moving and the still layer where they
    // differ from the calls drawn there last.
    void DrawLayers();
    // Composes a chunk where both layers hold colour; says whether it changed.
    bool ComposeThree(std::size_t begin, std::size_t count, bool onPicture);

    PixelCanvas picture_;
    RecordingCanvas calls_;          // the layer's calls since it was cleared
    std::vector<CanvasCall> drawn_;  // the calls the two layers hold
    LayerSplit split_;               // what the still layer holds, and what lies under it
    LayerSplit next_;                // scratch for the next split
    PixelCanvas moving_;
    PixelCanvas still_;
    bool movingChanged_ = false;  // since the last compose
    bool stillChanged_ = false;
    PixelCanvas shown_;  // written by TakeChanges alone
    // The chunk bits of the picture, the moving and the still layer as they
    // were at the last compose, three words for each bitmap word.
    std::vector<std::uint64_t> composedBits_;
    ChangeTracker changes_;
};

}  // namespace zirkota
