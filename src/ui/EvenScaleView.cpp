#include "ui/EvenScaleView.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

#include "ui/ScreenBevel.h"

namespace zirkota {

bool EvenScaleView::Applies(const QWidget& box) {
    const qreal scale = box.devicePixelRatioF();
    return scale != std::floor(scale);
}

void EvenScaleView::Prepare(const QWidget& box, const QSize& pictureSize) {
    const qreal scale = box.devicePixelRatioF();
    const QSize size(qRound(box.width() * scale), qRound(box.height() * scale));
    if (scale == scale_ && background_.size() == size) return;
    scale_ = scale;
    offset_ = QPoint((size.width() - pictureSize.width()) / 2,
                     (size.height() - pictureSize.height()) / 2);
    background_ = ScreenBevel(box, size);
}

void EvenScaleView::Paint(QWidget& box, const QRegion& region, const QImage& picture) {
    Prepare(box, picture.size());
    QPainter painter(&box);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Screen pixels from here on; Qt still clips to `region`.
    painter.setWorldTransform(QTransform::fromScale(1 / scale_, 1 / scale_));
    // Rounded outward and widened by a pixel, so fractional edges leave no gap: x 3, width 5 at
    // 1.25 spans 3.75 to 10 and yields columns 2 to 10.
    const QRect shown = QRectF(QPointF(region.boundingRect().topLeft()) * scale_,
                               QSizeF(region.boundingRect().size()) * scale_)
                            .toAlignedRect()
                            .adjusted(-1, -1, 1, 1) &
                        background_.rect();
    painter.drawImage(shown.topLeft(), background_, shown);
    const QRect pictureShown = shown.translated(-offset_) & picture.rect();
    if (!pictureShown.isEmpty())
        painter.drawImage(pictureShown.topLeft() + offset_, picture, pictureShown);
}

QRegion EvenScaleView::BoxRegion(const QWidget& box, const QRegion& pictureRegion,
                                 const QSize& pictureSize) {
    Prepare(box, pictureSize);
    QRegion region;
    for (const QRect& part : pictureRegion) {
        const QRectF screen(part.translated(offset_));
        // Rounded outward again, so a box pixel that is only partly touched is included: screen
        // column 50 at 1.25 spans 40 to 40.8, giving box column 40.
        region += QRectF(screen.topLeft() / scale_, screen.size() / scale_).toAlignedRect();
    }
    return region;
}

}  // namespace zirkota
