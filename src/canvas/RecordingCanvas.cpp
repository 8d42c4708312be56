#include "canvas/RecordingCanvas.h"

namespace zirkota {

std::string ToText(const CanvasCall& call) {
    switch (call.kind) {
        case CanvasCall::Kind::Pen:
            return "pen " + std::string(ColorName(call.color));
        case CanvasCall::Kind::Ellipse:
            return "ellipse " + std::to_string(call.a) + " " + std::to_string(call.b) + " " +
                   std::to_string(call.c) + " " + std::to_string(call.d);
        case CanvasCall::Kind::MoveTo:
            return "moveto " + std::to_string(call.a) + " " + std::to_string(call.b);
        case CanvasCall::Kind::LineTo:
            return "lineto " + std::to_string(call.a) + " " + std::to_string(call.b);
    }
    return {};
}

void RecordingCanvas::SetPenColor(PenColor color) {
    calls_.push_back(CanvasCall{CanvasCall::Kind::Pen, color});
}

void RecordingCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Black is a filler, not the pen in force: calls compare by all their fields, so an ellipse
    // equals another with the same corners whatever pen was set before.
    calls_.push_back(CanvasCall{CanvasCall::Kind::Ellipse, PenColor::Black, x1, y1, x2, y2});
}

void RecordingCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    calls_.push_back(CanvasCall{CanvasCall::Kind::MoveTo, PenColor::Black, x, y});
}

void RecordingCanvas::LineTo(std::int32_t x, std::int32_t y) {
    calls_.push_back(CanvasCall{CanvasCall::Kind::LineTo, PenColor::Black, x, y});
}

void RecordingCanvas::MoveToExact(std::int32_t x, std::int32_t y, ExactPoint exact) {
    calls_.push_back(
        CanvasCall{CanvasCall::Kind::MoveTo, PenColor::Black, x, y, 0, 0, true, exact});
}

void RecordingCanvas::LineToExact(std::int32_t x, std::int32_t y, ExactPoint exact) {
    calls_.push_back(
        CanvasCall{CanvasCall::Kind::LineTo, PenColor::Black, x, y, 0, 0, true, exact});
}

void Replay(const CanvasCall& call, Canvas& canvas) {
    switch (call.kind) {
        case CanvasCall::Kind::Pen:
            canvas.SetPenColor(call.color);
            break;
        case CanvasCall::Kind::Ellipse:
            canvas.Ellipse(call.a, call.b, call.c, call.d);
            break;
        case CanvasCall::Kind::MoveTo:
            if (call.hasExact) return canvas.MoveToExact(call.a, call.b, call.exact);
            canvas.MoveTo(call.a, call.b);
            break;
        case CanvasCall::Kind::LineTo:
            if (call.hasExact) return canvas.LineToExact(call.a, call.b, call.exact);
            canvas.LineTo(call.a, call.b);
            break;
    }
}

std::string RecordingCanvas::Text() const {
    std::string text;
    for (const CanvasCall& call : calls_) {
        text += ToText(call);
        text += '\n';
    }
    return text;
}

}  // namespace zirkota
