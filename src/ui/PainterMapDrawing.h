#pragma once

#include <QPainter>

#include "outputs/MapDrawing.h"

namespace zirkota {

// The family map drawn with a QPainter, in the map's pixels as the
// painter's transformation maps them: the same drawing the SVG and PDF
// maps are made of, greys and hatching as they print.
class PainterMapDrawing final : public MapDrawing {
  public:
    explicit PainterMapDrawing(QPainter& painter) : painter_(painter) {}
    void Area(const Points& points, Fill fill) override;
    void Lines(const Points& points, const Pen& pen, bool closed) override;
    void Dot(Extended x, Extended y, Extended radius, bool filled, double width) override;
    void Label(const std::string& text, Extended x, Extended y, int size,
               const char* anchor) override;

  private:
    QPainter& painter_;
};

}  // namespace zirkota
