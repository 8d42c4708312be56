#include "canvas/FrameRecorder.h"

namespace zirkota {

RecordingCanvas& FrameRecorder::Recording() {
    if (framePending_) {
        recording_.Clear();
        framePending_ = false;
        // The number changes together with the calls, so between StartFrame and the first drawing
        // call Number() still names the old frame.
        number_ = pendingNumber_;
    }
    return recording_;
}

void FrameRecorder::SetPenColor(PenColor color) {
    target_.SetPenColor(color);
    Recording().SetPenColor(color);
}

void FrameRecorder::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    target_.Ellipse(x1, y1, x2, y2);
    Recording().Ellipse(x1, y1, x2, y2);
}

void FrameRecorder::MoveTo(std::int32_t x, std::int32_t y) {
    target_.MoveTo(x, y);
    Recording().MoveTo(x, y);
}

void FrameRecorder::LineTo(std::int32_t x, std::int32_t y) {
    target_.LineTo(x, y);
    Recording().LineTo(x, y);
}

void FrameRecorder::MoveToExact(std::int32_t x, std::int32_t y, ExactPoint exact) {
    target_.MoveToExact(x, y, exact);
    Recording().MoveToExact(x, y, exact);
}

void FrameRecorder::LineToExact(std::int32_t x, std::int32_t y, ExactPoint exact) {
    target_.LineToExact(x, y, exact);
    Recording().LineToExact(x, y, exact);
}

}  // namespace zirkota
