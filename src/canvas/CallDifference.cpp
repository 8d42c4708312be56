#include "canvas/CallDifference.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zirkota {

namespace {

// A figure as a replay draws it.
struct Figure {
    CanvasCall call;
    PenColor pen;
    std::int32_t fromX, fromY;  // where a line starts
    bool operator==(const Figure&) const = default;
};

// Replays calls one at a time, keeping the pen and the position.
class Replayer {
  public:
    std::optional<Figure> Step(const CanvasCall& call) {
        switch (call.kind) {
            case CanvasCall::Kind::Pen:
                pen_ = call.color;
                return std::nullopt;
            case CanvasCall::Kind::MoveTo:
                x_ = call.a;
                y_ = call.b;
                return std::nullopt;
            case CanvasCall::Kind::LineTo: {
                const Figure line{call, pen_, x_, y_};
                x_ = call.a;
                y_ = call.b;
                return line;
            }
            case CanvasCall::Kind::Ellipse:
                break;
        }
        return Figure{call, pen_, 0, 0};
    }

  private:
    PenColor pen_ = PenColor::Black;
    std::int32_t x_ = 0, y_ = 0;
};

// The box `figure` draws into, grown by `margin` and cut to the area; none
// outside it.
std::optional<PixelRect> BoxOf(const Figure& figure, int margin, int width, int height) {
    const CanvasCall& call = figure.call;
    const bool line = call.kind == CanvasCall::Kind::LineTo;
    const std::int64_t x1 = line ? figure.fromX : call.a, y1 = line ? figure.fromY : call.b;
    const std::int64_t x2 = line ? call.a : call.c, y2 = line ? call.b : call.d;
    const std::int64_t left = std::max<std::int64_t>(std::min(x1, x2) - margin, 0);
    const std::int64_t top = std::max<std::int64_t>(std::min(y1, y2) - margin, 0);
    const std::int64_t right = std::min<std::int64_t>(std::max(x1, x2) + margin + 1, width);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(y1, y2) + margin + 1, height);
    if (left >= right || top >= bottom) return std::nullopt;
    return PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
}

}  // namespace

std::vector<PixelRect> DifferingBoxes(std::span<const CanvasCall> before,
                                      std::span<const CanvasCall> after, int margin, int width,
                                      int height) {
    std::vector<PixelRect> boxes;
    Replayer replayBefore, replayAfter;
    for (std::size_t k = 0; k < std::max(before.size(), after.size()); ++k) {
        const std::optional<Figure> old =
            k < before.size() ? replayBefore.Step(before[k]) : std::nullopt;
        const std::optional<Figure> now =
            k < after.size() ? replayAfter.Step(after[k]) : std::nullopt;
        if (old == now) continue;
        const std::optional<PixelRect> was =
            old ? BoxOf(*old, margin, width, height) : std::nullopt;
        const std::optional<PixelRect> is = now ? BoxOf(*now, margin, width, height) : std::nullopt;
        if (was) boxes.push_back(*was);
        if (is && is != was) boxes.push_back(*is);
    }
    return boxes;
}

}  // namespace zirkota
