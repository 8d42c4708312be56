#pragma once

#include <QPainter>
#include <QRectF>

#include <string>
#include <vector>

#include "outputs/KinematicsPlots.h"

namespace zirkota {

// The kinematics plots drawn with a QPainter, in the picture's pixels as the
// painter's transformation maps them. Without a painter it draws nothing and
// only collects where each operation would reach, in those pixels.
class PainterPlotDrawing final : public PlotDrawing {
  public:
    explicit PainterPlotDrawing(QPainter* painter, const QTransform& toPixels = QTransform());

    void Line(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void Outline(const Rect& rect, const Pen& pen) override;
    void Curve(const std::vector<Piece>& pieces, const Rect& clip, const Pen& pen) override;
    void Triangle(double x, double y, double size, const char* colour) override;
    void Ring(double x, double y, double radius, const Pen& pen) override;
    void Text(const std::string& text, double x, double y, double size, const char* anchor,
              bool bold) override;

    // Where the operations so far reach: each rectangle covers one, with its
    // pen and its smoothed edge; a line of text reaches across the picture.
    const std::vector<QRectF>& Reached() const { return reached_; }

  private:
    void Reach(const QRectF& area, double margin);

    QPainter* painter_;
    QTransform toPixels_;
    std::vector<QRectF> reached_;
};

}  // namespace zirkota
