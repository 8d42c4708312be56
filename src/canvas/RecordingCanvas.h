#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Canvas.h"

namespace zirkota {

// One canvas call with its integer arguments exactly as passed; a MoveTo or
// LineTo made with its point unrounded keeps that point too.
struct CanvasCall {
    enum class Kind { Pen, Ellipse, MoveTo, LineTo };
    Kind kind;
    PenColor color = PenColor::Black;  // for Pen
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    bool hasExact = false;
    ExactPoint exact{};
    bool operator==(const CanvasCall&) const = default;
};

// Text form of a call, one line without newline: "pen white",
// "ellipse X1 Y1 X2 Y2", "moveto X Y", "lineto X Y".
std::string ToText(const CanvasCall& call);

// Makes the call again on `canvas`, with its unrounded point where it has one.
void Replay(const CanvasCall& call, Canvas& canvas);

// Remembers every call, for tests and traces.
class RecordingCanvas final : public Canvas {
  public:
    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void MoveToExact(std::int32_t x, std::int32_t y, ExactPoint exact) override;
    void LineToExact(std::int32_t x, std::int32_t y, ExactPoint exact) override;

    const std::vector<CanvasCall>& Calls() const { return calls_; }
    std::string Text() const;  // every call's ToText, each followed by '\n'
    void Clear() { calls_.clear(); }

  private:
    std::vector<CanvasCall> calls_;
};

}  // namespace zirkota
