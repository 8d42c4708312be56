#include "ui/PainterCanvas.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

namespace {

// Far enough outside the picture that nothing cut off there can show. The
// painter's rasteriser works in fixed point and does not take the 32-bit
// extremes a canvas may be given, and strokes a curve whole, however little
// of it shows: a construction's circle of a radius of 100 000 pixels would
// take it a second.
constexpr Extended kReach = 4096;
// How far a chord standing for a piece of an outline may leave the curve.
constexpr Extended kFlat = 0.05L;

bool WithinReach(Extended left, Extended top, Extended right, Extended bottom) {
    return left >= -kReach && top >= -kReach && right <= kReach && bottom <= kReach;
}

QPointF PixelCentre(Extended x, Extended y) {
    return QPointF(static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5);
}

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
    return Segment{PixelCentre(x0 + enter * dx, y0 + enter * dy),
                   PixelCentre(x0 + leave * dx, y0 + leave * dy)};
}

// Adds to `path` the parts of the outline through the pixel centres
// (cx + rx cos t, cy + ry sin t) that come within kReach, as chords no
// farther than kFlat from it. An arc lies within the box of its chord grown
// by max(rx, ry) (1 - cos(half its angle)), so pieces far away are left out
// whole and only those near the picture are split further.
void AddNearOutline(QPainterPath& path, Extended cx, Extended cy, Extended rx, Extended ry) {
    const Extended r = std::max(rx, ry);
    const auto x = [&](Extended t) { return cx + rx * Cos(t); };
    const auto y = [&](Extended t) { return cy + ry * Sin(t); };
    std::vector<std::pair<Extended, Extended>> pieces{{0, kTwoPi}};
    bool open = false;
    while (!pieces.empty()) {
        const auto [from, to] = pieces.back();
        pieces.pop_back();
        const Extended x0 = x(from), y0 = y(from), x1 = x(to), y1 = y(to);
        const Extended half = (to - from) / 2;
        const Extended bulge = r * (1 - Cos(half));
        if (!(std::min(x0, x1) - bulge <= kReach && std::max(x0, x1) + bulge >= -kReach &&
              std::min(y0, y1) - bulge <= kReach && std::max(y0, y1) + bulge >= -kReach)) {
            open = false;
            continue;
        }
        if (bulge > kFlat) {
            pieces.emplace_back(from + half, to);
            pieces.emplace_back(from, from + half);
            continue;
        }
        if (!open) path.moveTo(PixelCentre(x0, y0));
        path.lineTo(PixelCentre(x1, y1));
        open = true;
    }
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
    const Extended left = std::min(x1, x2), right = std::max(x1, x2);
    const Extended top = std::min(y1, y2), bottom = std::max(y1, y2);
    const Extended width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0) return;
    const QRectF box(static_cast<double>(left), static_cast<double>(top),
                     static_cast<double>(width), static_cast<double>(height));
    // Too thin for an inside: every covered pixel takes the pen's colour.
    if (width <= 2 || height <= 2) return painter_.fillRect(box, color_);
    // The outline runs through the centres of the box's outer pixels.
    if (fillEllipses_ || WithinReach(left, top, right, bottom)) {
        painter_.setPen(Pen());
        painter_.setBrush(fillEllipses_ ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        return painter_.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    QPainterPath outline;
    AddNearOutline(outline, left + (width - 1) / 2, top + (height - 1) / 2, (width - 1) / 2,
                   (height - 1) / 2);
    painter_.strokePath(outline, Pen());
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
