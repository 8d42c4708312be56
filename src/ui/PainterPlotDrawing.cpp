/*
 * Turns the plots' lines, curves, marks and text into QPainter calls. Each operation first records
 * through Reach the rectangle it can touch, in target pixels, and then returns if there is no
 * painter, so the same drawing code can either paint or only measure. Pen and brush stay on the
 * painter from one operation to the next, so an operation sets those it depends on; Curve and Text
 * also change the clip or the transformation and put the painter back afterwards.
 */
#include "ui/PainterPlotDrawing.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cstdlib>
#include <limits>

namespace zirkota {

namespace {

QColor Colour(const char* colour) {
    return QColor(QString::fromLatin1(colour));
}

// The pen as SVG and cairo stroke: flat ends, mitred corners, dashes in
// picture pixels (Qt counts them in pen widths).
QPen StrokeOf(const PlotDrawing::Pen& pen) {
    QPen stroke(Colour(pen.colour), pen.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QList<qreal> dashes;
    // A null or empty dash text leaves the line solid, and reading stops at the first text that is
    // not a number. "6 3" with a pen 1.5 wide gives 4 and 2 pen widths.
    for (const char* at = pen.dash; at && *at;) {
        char* end = nullptr;
        const double length = std::strtod(at, &end);
        if (end == at) break;
        dashes << length / pen.width;
        at = end;
    }
    if (!dashes.isEmpty()) stroke.setDashPattern(dashes);
    return stroke;
}

QFont FontOf(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    // Where the named family is not installed, the hint steers Qt to another sans serif.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(100);  // scaled to `size` by the painter, which keeps fractions
    font.setBold(bold);
    return font;
}

}  // namespace

// With a painter, its transformation at this moment is copied and `toPixels` is ignored, so the
// painter has to be transformed before it is handed over.
PainterPlotDrawing::PainterPlotDrawing(QPainter* painter, const QTransform& toPixels)
    : painter_(painter), toPixels_(painter ? painter->transform() : toPixels) {
    if (painter_) painter_->setRenderHint(QPainter::Antialiasing);
}

// The margin is in picture units and grows with the scale, the two pixels are not: at scale 2, a
// span from 10 to 20 with margin 1 becomes 18 to 42, then 16 to 44.
void PainterPlotDrawing::Reach(const QRectF& area, double margin) {
    // Two pixels beyond the pen for the smoothed edge.
    reached_.push_back(
        toPixels_.mapRect(area.adjusted(-margin, -margin, margin, margin)).adjusted(-2, -2, 2, 2));
}

void PainterPlotDrawing::Line(double x1, double y1, double x2, double y2, const Pen& pen) {
    // The ends may come in either order; without normalizing, a line drawn leftwards or upwards
    // would have a negative size.
    Reach(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), pen.width);
    if (!painter_) return;
    painter_->setPen(StrokeOf(pen));
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterPlotDrawing::Outline(const Rect& r, const Pen& pen) {
    Reach(QRectF(r.x, r.y, r.width, r.height), pen.width);
    if (!painter_) return;
    painter_->setPen(StrokeOf(pen));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(r.x, r.y, r.width, r.height));
}

void PainterPlotDrawing::Curve(const std::vector<Piece>& pieces, const Rect& clip, const Pen& pen) {
    // Nothing is painted outside the clip, so it bounds the curve without a look at the points.
    Reach(QRectF(clip.x, clip.y, clip.width, clip.height), 0);
    if (!painter_) return;
    QPainterPath path;
    for (const Piece& piece : pieces)
        for (std::size_t k = 0; k < piece.size(); ++k) {
            const QPointF at(piece[k].first, piece[k].second);
            // Each piece starts afresh, so the gap between two pieces stays open.
            if (k == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
    painter_->save();
    // Intersecting keeps a clip the caller has set in force.
    painter_->setClipRect(QRectF(clip.x, clip.y, clip.width, clip.height), Qt::IntersectClip);
    QPen stroke = StrokeOf(pen);
    // Mitred joins would grow spikes where the curve turns sharply.
    stroke.setJoinStyle(Qt::RoundJoin);
    painter_->setPen(stroke);
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPath(path);
    painter_->restore();
}

void PainterPlotDrawing::Triangle(double x, double y, double size, const char* colour) {
    Reach(QRectF(x - size, y - size, 2 * size, 2 * size), 0);
    if (!painter_) return;
    const QPolygonF corners({QPointF(x, y - size), QPointF(x + size * 0.9, y + size * 0.6),
                             QPointF(x - size * 0.9, y + size * 0.6)});
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(Colour(colour));
    painter_->drawPolygon(corners);
}

void PainterPlotDrawing::Ring(double x, double y, double radius, const Pen& pen) {
    Reach(QRectF(x - radius, y - radius, 2 * radius, 2 * radius), pen.width);
    if (!painter_) return;
    painter_->setPen(StrokeOf(pen));
    painter_->setBrush(Qt::white);
    painter_->drawEllipse(QPointF(x, y), radius, radius);
}

void PainterPlotDrawing::Text(const std::string& text, double x, double y, double size,
                              const char* anchor, bool bold) {
    constexpr double kWide = std::numeric_limits<int>::max() / 4.0;
    // Measuring the text takes the painter's device, so the full width is recorded instead. Around
    // the baseline y = 100, size 10 reaches from 88 to 104.
    Reach(QRectF(-kWide, y - size * 1.2, 2 * kWide, size * 1.6), 0);
    if (!painter_) return;
    const QFont font = FontOf(bold);
    const QString shown = QString::fromStdString(text);
    const double scale = size / font.pixelSize();
    const double advance = QFontMetricsF(font, painter_->device()).horizontalAdvance(shown) * scale;
    const std::string where = anchor;
    // At size 12 the scale is 0.12, so an advance of 500 becomes 60: "middle" shifts by 30, "end"
    // by 60, and another anchor starts at x.
    const double shift = where == "middle" ? advance / 2 : where == "end" ? advance : 0;
    painter_->save();
    painter_->translate(x - shift, y);
    painter_->scale(scale, scale);
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    painter_->drawText(QPointF(0, 0), shown);
    painter_->restore();
}

}  // namespace zirkota
