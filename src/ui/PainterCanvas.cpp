#include "ui/PainterCanvas.h"

#include <algorithm>
#include <optional>

#include "canvas/SmoothOutline.h"

namespace zirkota {

namespace {

QPointF Point(OutlinePoint point) {
    return QPointF(point.x, point.y);
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, qreal lineWidth, bool fillEllipses)
    : painter_(painter), lineWidth_(lineWidth), fillEllipses_(fillEllipses) {}

QPen PainterCanvas::Pen() const {
    return QPen(color_, lineWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void PainterCanvas::SetPenColor(PenColor color) {
    Finish();
    color_ = QColor::fromRgb(Rgb(color));
}

void PainterCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Finish();
    const std::int32_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right <= left || bottom <= top) return;
    EllipseOutline(x1, y1, x2, y2, outline_);
    // Too thin for an inside: every covered pixel takes the pen's colour.
    if (outline_.empty())
        return painter_.fillRect(QRectF(left, top, qreal(right) - left, qreal(bottom) - top),
                                 color_);
    QPainterPath path(Point(outline_.front()));
    for (std::size_t k = 1; k < outline_.size(); ++k) path.lineTo(Point(outline_[k]));
    path.closeSubpath();
    painter_.setPen(Pen());
    painter_.setBrush(fillEllipses_ ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter_.drawPath(path);
}

void PainterCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    at_ = QPoint(x, y);
}

void PainterCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const QPoint to(x, y);
    if (to == at_) return;
    if (const std::optional<OutlineSegment> shown = LineWithinReach(at_.x(), at_.y(), x, y)) {
        const QPointF from = Point(shown->from);
        if (lines_.isEmpty() || lines_.currentPosition() != from) lines_.moveTo(from);
        lines_.lineTo(Point(shown->to));
    }
    at_ = to;
}

void PainterCanvas::Finish() {
    if (lines_.isEmpty()) return;
    painter_.strokePath(lines_, Pen());
    lines_.clear();
}

}  // namespace zirkota
