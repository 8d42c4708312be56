/*
 * Draws a picture at one screen pixel per picture pixel over a prebuilt background, and maps
 * changed picture areas back to widget coordinates. Paint and BoxRegion each call Prepare first,
 * so they agree on the scale and offset and can be called in either order. The background is built
 * in screen pixels and kept until the scale or the box's screen size changes.
 */
#include "ui/EvenScaleView.h"

#include <QPainter>
#include <QWidget>

#include <cmath>
#include <optional>

#include "ui/Controls.h"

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
    // Half the spare room goes on each side: a 401-wide box at 1.25 gives 501 screen pixels, and a
    // 401-wide picture starts at 50.
    offset_ = QPoint((size.width() - pictureSize.width()) / 2,
                     (size.height() - pictureSize.height()) / 2);
    const QWidget* under = box.parentWidget() != nullptr ? box.parentWidget() : &box;
    background_ = QImage(size, QImage::Format_RGB32);
    background_.fill(under->palette().color(under->backgroundRole()));
    // The bevel's outlines run along the outer two screen pixels.
    const int w = size.width();
    const int h = size.height();
    const auto outline = [&](int x, int y) {
        if (const std::optional<QPalette::ColorRole> role = TBevel::OutlineAt(x, y, w, h))
            background_.setPixel(x, y, box.palette().color(*role).rgb());
    };
    for (int x = 0; x < w; ++x)
        for (const int y : {0, 1, h - 2, h - 1}) outline(x, y);
    for (int y = 2; y < h - 2; ++y)
        for (const int x : {0, 1, w - 2, w - 1}) outline(x, y);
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
