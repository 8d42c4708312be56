#include "canvas/RecordingOverlay.h"

namespace zirkota {

void RecordingOverlay::ClearOverlay() {
    layer_.ClearOverlay();
    recording_.Clear();
}

void RecordingOverlay::SetPenColor(PenColor color) {
    layer_.OverlayCanvas().SetPenColor(color);
    recording_.SetPenColor(color);
}

void RecordingOverlay::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    layer_.OverlayCanvas().Ellipse(x1, y1, x2, y2);
    recording_.Ellipse(x1, y1, x2, y2);
}

void RecordingOverlay::MoveTo(std::int32_t x, std::int32_t y) {
    layer_.OverlayCanvas().MoveTo(x, y);
    recording_.MoveTo(x, y);
}

void RecordingOverlay::LineTo(std::int32_t x, std::int32_t y) {
    layer_.OverlayCanvas().LineTo(x, y);
    recording_.LineTo(x, y);
}

}  // namespace zirkota
