#pragma once

#include <cstdint>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "model/Canvas.h"

namespace zirkota {

// Passes every canvas call on to the drawing area and keeps the calls of the
// last frame drawn, so the picture can be saved as vector shapes. A new frame
// replaces the kept calls at its first call, so a tick that draws nothing
// leaves the last frame's calls in place.
class FrameRecorder final : public Canvas {
  public:
    explicit FrameRecorder(Canvas& target) : target_(target) {}

    // The next call begins frame `number` of the run (0 to 300).
    void StartFrame(std::int32_t number) {
        framePending_ = true;
        pendingNumber_ = number;
    }
    // The picture was cleared: nothing is kept.
    void Clear() {
        recording_.Clear();
        framePending_ = false;
        number_ = -1;
    }
    const std::vector<CanvasCall>& Calls() const { return recording_.Calls(); }
    // The run's frame whose calls are kept; -1 when there is none.
    std::int32_t Number() const { return number_; }

    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void MoveToExact(std::int32_t x, std::int32_t y, ExactPoint exact) override;
    void LineToExact(std::int32_t x, std::int32_t y, ExactPoint exact) override;

  private:
    RecordingCanvas& Recording();

    Canvas& target_;
    RecordingCanvas recording_;
    bool framePending_ = false;
    std::int32_t pendingNumber_ = -1;
    std::int32_t number_ = -1;
};

}  // namespace zirkota
