#include "ui/PainterMapDrawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstring>
#include <sstream>

namespace zirkota {

namespace {

// The SVG map's grey and its hatching's spacing (MapDrawing.cpp).
const QColor kGrey(0xD0, 0xD0, 0xD0);
constexpr double kHatch = 8;

QPolygonF Polygon(const MapDrawing::Points& points) {
    QPolygonF polygon;
    for (const auto& [x, y] : points)
        polygon << QPointF(static_cast<double>(x), static_cast<double>(y));
    return polygon;
}

// "9 4" as on and off lengths in pen widths, as QPen takes them.
QVector<qreal> Dashes(const char* dash, double width) {
    QVector<qreal> pattern;
    std::istringstream in(dash);
    for (double length = 0; in >> length;) pattern << length / width;
    return pattern;
}

}  // namespace

void PainterMapDrawing::Area(const Points& points, Fill fill) {
    const QPolygonF polygon = Polygon(points);
    painter_.save();
    painter_.setPen(Qt::NoPen);
    if (fill == Fill::kHatched) {
        // Lines rising to the right every kHatch pixels, as the SVG's pattern.
        QPainterPath area;
        area.addPolygon(polygon);
        painter_.setClipPath(area, Qt::IntersectClip);
        painter_.setPen(QPen(Qt::black, 0.8));
        const QRectF box = polygon.boundingRect();
        const double start = std::floor((box.left() + box.top()) / kHatch) * kHatch;
        for (double c = start; c <= box.right() + box.bottom() + kHatch; c += kHatch)
            painter_.drawLine(QPointF(c - box.bottom(), box.bottom()),
                              QPointF(c - box.top(), box.top()));
    } else {
        painter_.setBrush(fill == Fill::kGrey ? kGrey : QColor(Qt::white));
        painter_.drawPolygon(polygon);
    }
    painter_.restore();
}

void PainterMapDrawing::Lines(const Points& points, const Pen& pen, bool closed) {
    QPen line(Qt::black, pen.width);
    if (pen.dash) line.setDashPattern(Dashes(pen.dash, pen.width));
    painter_.save();
    painter_.setPen(line);
    painter_.setBrush(Qt::NoBrush);
    if (closed)
        painter_.drawPolygon(Polygon(points));
    else
        painter_.drawPolyline(Polygon(points));
    painter_.restore();
}

void PainterMapDrawing::Dot(Extended x, Extended y, Extended radius, bool filled, double width) {
    painter_.save();
    painter_.setPen(filled ? QPen(Qt::NoPen) : QPen(Qt::black, width));
    painter_.setBrush(filled ? Qt::black : Qt::white);
    const double r = static_cast<double>(radius);
    painter_.drawEllipse(QPointF(static_cast<double>(x), static_cast<double>(y)), r, r);
    painter_.restore();
}

void PainterMapDrawing::Label(const std::string& text, Extended x, Extended y, int size,
                              const char* anchor) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    const QString shown = QString::fromStdString(text);
    const double advance = QFontMetricsF(font, painter_.device()).horizontalAdvance(shown);
    const double shift = std::strcmp(anchor, "middle") == 0 ? advance / 2
                         : std::strcmp(anchor, "end") == 0  ? advance
                                                            : 0;
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(static_cast<double>(x) - shift, static_cast<double>(y)), shown);
    painter_.restore();
}

}  // namespace zirkota
