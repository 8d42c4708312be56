#pragma once

#include <cstdint>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// Stands in front of the layer of constructions and keeps the calls drawn
// onto it since it was last cleared, so a front-end can draw the same
// constructions again at another resolution. Every call goes on to the layer.
class RecordingOverlay final : public OverlaySurface, private Canvas {
  public:
    explicit RecordingOverlay(OverlaySurface& layer) : layer_(layer) {}

    const std::vector<CanvasCall>& Calls() const { return recording_.Calls(); }
    // The layer was whitened behind this one's back (the whole picture cleared).
    void Forget() { recording_.Clear(); }

    void ClearOverlay() override;
    Canvas& OverlayCanvas() override { return *this; }

  private:
    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

    OverlaySurface& layer_;
    RecordingCanvas recording_;
};

}  // namespace zirkota
