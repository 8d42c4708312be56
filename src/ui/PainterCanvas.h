#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <vector>

#include "canvas/SmoothOutline.h"

#include "model/Canvas.h"

namespace zirkota {

// Canvas calls drawn with a QPainter, in the painter's coordinates, where
// the canvas's pixel (x, y) is the square from (x, y) to (x + 1, y + 1):
// lines join the centres of their end pixels and an ellipse's outline runs
// through the centres of its box's outer pixels, as the pixel canvas draws
// them, both cut at the far circle of canvas/SmoothOutline.h. Consecutive lines of one colour are
// stroked as one path with mitred joins, so no overlap shows darker (the painter's round joins sum
// their coverage with the lines'). Call Finish() before the painter ends.
class PainterCanvas final : public Canvas {
  public:
    // `lineWidth` in the painter's coordinates; `fillEllipses`: the frame's
    // white inside, or outlines alone (the layer of constructions).
    PainterCanvas(QPainter& painter, qreal lineWidth, bool fillEllipses);

    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    // Strokes the lines not yet stroked.
    void Finish();

  private:
    QPen Pen() const;

    QPainter& painter_;
    qreal lineWidth_;
    bool fillEllipses_;
    QColor color_ = Qt::black;
    QPoint at_;
    QPainterPath lines_;
    std::vector<OutlinePoint> outline_;  // the last ellipse's, kept for its room
};

}  // namespace zirkota
