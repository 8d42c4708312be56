#include "canvas/LayerSplit.h"

namespace zirkota {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

}  // namespace

bool SplitLayer(std::span<const CanvasCall> calls, PenColor stillColour, LayerSplit& split) {
    split.still.clear();
    split.underCount = 0;
    enum class Part { Before, Still, After } part = Part::Before;
    PenColor pen = PenColor::Black;  // a cleared canvas's pen and position
    std::int32_t x = 0, y = 0;
    for (const CanvasCall& call : calls) {
        if (call.kind == CanvasCall::Kind::Pen) {
            pen = call.color;
            continue;
        }
        if (call.kind == CanvasCall::Kind::MoveTo) {
            x = call.a;
            y = call.b;
            continue;
        }
        // An ellipse or a line, in the still colour or another.
        if (pen == stillColour) {
            if (part == Part::After) return false;
            if (part == Part::Before) split.still.push_back({CanvasCall::Kind::Pen, stillColour});
            part = Part::Still;
            if (call.kind == CanvasCall::Kind::LineTo)
                split.still.push_back({CanvasCall::Kind::MoveTo, PenColor::Black, x, y});
            split.still.push_back(call);
        } else {
            const std::uint32_t pixel = kOpaque | Rgb(pen);
            const bool white = pen == PenColor::White;
            if (part == Part::Still) part = Part::After;
            if (part == Part::After) {
                if (white || !split.ShowsMoving(pixel)) return false;
            } else if (!white && split.ShowsMoving(pixel)) {
                if (split.underCount == LayerSplit::kMostUnder) return false;
                split.under[split.underCount++] = pixel;
            }
        }
        if (call.kind == CanvasCall::Kind::LineTo) {
            x = call.a;
            y = call.b;
        }
    }
    return true;
}

void DrawLayerCalls(std::span<const CanvasCall> calls, Canvas& canvas,
                    std::optional<PenColor> skipped) {
    bool skipping = skipped == PenColor::Black;  // a cleared canvas's pen
    for (const CanvasCall& call : calls) {
        switch (call.kind) {
            case CanvasCall::Kind::Pen:
                skipping = call.color == skipped;
                if (!skipping) canvas.SetPenColor(call.color);
                break;
            case CanvasCall::Kind::Ellipse:
                if (!skipping) canvas.Ellipse(call.a, call.b, call.c, call.d);
                break;
            case CanvasCall::Kind::MoveTo:
                canvas.MoveTo(call.a, call.b);
                break;
            case CanvasCall::Kind::LineTo:
                if (skipping) {
                    canvas.MoveTo(call.a, call.b);
                } else {
                    canvas.LineTo(call.a, call.b);
                }
                break;
        }
    }
}

}  // namespace zirkota
