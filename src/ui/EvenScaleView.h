#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

class QWidget;

namespace zirkota {

// How the drawing area shows at a fractional screen scale (125 %, 150 %,
// 175 %). Enlarging the picture by such a factor would draw some of its
// one-pixel lines one screen pixel wide and others two. So the picture stays
// one screen pixel per pixel, crisp and even, centred in the enlarged area,
// as the classic platform left its drawing coordinates unscaled; the area is
// white around it, inside the bevel frame drawn one screen pixel wide. Whole
// factors (200 %) double the picture pixel for pixel instead.
class EvenScaleView {
  public:
    // Whether `box`'s screen scale is fractional.
    static bool Applies(const QWidget& box);

    // Paints `region` (the box's own coordinates) of `box` with `picture`.
    void Paint(QWidget& box, const QRegion& region, const QImage& picture);
    // The part of `box` that shows `pictureRegion` (picture pixels).
    QRegion BoxRegion(const QWidget& box, const QRegion& pictureRegion, const QSize& pictureSize);

  private:
    void Prepare(const QWidget& box, const QSize& pictureSize);

    QImage background_;  // the white area with the bevel frame, in screen pixels
    QPoint offset_;      // the picture's top-left corner in screen pixels
    qreal scale_ = 0;
};

}  // namespace zirkota
