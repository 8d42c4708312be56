#include "ui/PainterCanvas.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

namespace {

// Far enough outside the picture that nothing cut off there can show; the
// painter's rasteriser works in fixed point and does not take the 32-bit
// extremes a canvas may be given.
constexpr Extended kReach = 1 << 16;

struct Segment {
    QPointF from, to;
};

// The part of the segment from `a` to `b` within kReach of the origin
// (Liang and Barsky); none when it lies wholly outside.
std::optional<Segment> WithinReach(QPoint a, QPoint b) {
    const Extended x0 = a.x(), y0 = a.y();
    const Extended dx = Extended(b.x()) - x0, dy = Extended(b.y()) - y0;
    Extended enter = 0, leave = 1;
    const std::pair<Extended, Extended> sides[] = {
        {-dx, x0 + kReach}, {dx, kReach - x0}, {-dy, y0 + kReach}, {dy, kReach - y0}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const Extended t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave) return std::nullopt;
    const auto at = [&](Extended t) {
        return QPointF(static_cast<double>(x0 + t * dx) + 0.5,
                       static_cast<double>(y0 + t * dy) + 0.5);
    };
    return Segment{at(enter), at(leave)};
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, qreal lineWidth, bool fillEllipses)
    : painter_(painter), lineWidth_(lineWidth), fillEllipses_(fillEllipses) {}

QPen PainterCanvas::Pen() const {
    return QPen(color_, lineWidth_, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

void PainterCanvas::SetPenColor(PenColor color) {
    Finish();
    color_ = QColor::fromRgb(Rgb(color));
}

void PainterCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Finish();
    const Extended left = std::min(x1, x2), right = std::max(x1, x2);
    const Extended top = std::min(y1, y2), bottom = std::max(y1, y2);
    const Extended width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0) return;
    const QRectF box(static_cast<double>(left), static_cast<double>(top),
                     static_cast<double>(width), static_cast<double>(height));
    // Too thin for an inside: every covered pixel takes the pen's colour.
    if (width <= 2 || height <= 2) return painter_.fillRect(box, color_);
    painter_.setPen(Pen());
    painter_.setBrush(fillEllipses_ ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PainterCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    at_ = QPoint(x, y);
}

void PainterCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const QPoint to(x, y);
    if (to == at_) return;
    if (const std::optional<Segment> shown = WithinReach(at_, to)) {
        if (lines_.isEmpty() || lines_.currentPosition() != shown->from) lines_.moveTo(shown->from);
        lines_.lineTo(shown->to);
    }
    at_ = to;
}

void PainterCanvas::Finish() {
    if (lines_.isEmpty()) return;
    painter_.strokePath(lines_, Pen());
    lines_.clear();
}

}  // namespace zirkota
