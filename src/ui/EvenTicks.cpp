#include "ui/EvenTicks.h"

#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtMath>

namespace zirkota {

namespace {
// QSlider keeps its style option to itself; this one reaches it.
class OpenSlider : public QSlider {
  public:
    using QSlider::initStyleOption;
};

// The screen column of the handle's point as the style draws it at this
// scale: the middle of the lowest row it paints, found by painting the
// handle once off the screen (its shape depends on the style and on how the
// scale rounds it).
int HandlePointColumn(const QSlider& slider, const QStyleOptionSlider& handle, qreal scale) {
    QImage image(qCeil(slider.width() * scale), qCeil(slider.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        slider.style()->drawComplexControl(QStyle::CC_Slider, &handle, &painter, &slider);
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first >= 0) return (first + last) / 2;
    }
    return -1;
}
}  // namespace

void PaintSliderWithEvenTicks(QSlider& slider) {
    QStyleOptionSlider option;
    static_cast<OpenSlider&>(slider).initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    QPainter painter(&slider);
    const QStyle* style = slider.style();
    style->drawComplexControl(QStyle::CC_Slider, &option, &painter, &slider);

    // The style's own placement, in the slider's coordinates.
    const int length = style->pixelMetric(QStyle::PM_SliderLength, &option, &slider);
    const int available = style->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, &slider);
    const int offset = style->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, &slider);
    const int thickness = style->pixelMetric(QStyle::PM_SliderControlThickness, &option, &slider);
    const int steps = slider.maximum() - slider.minimum();
    if (steps <= 0 || slider.tickInterval() <= 0) return;
    const qreal scale = slider.devicePixelRatioF();
    const qreal middle =
        (QStyle::sliderPositionFromValue(0, steps, steps / 2, available) + length / 2) * scale;
    // Rounded down: rounded up, the ticks would span more than the handle's
    // travel, and the handle at either end would lose its outer edge to the
    // slider's border (at 125 %: 7 pixels apart, 140 in all, for 137.5).
    const int spacing = qFloor(available * scale / steps);
    const auto tickAt = [&](int step) { return qRound(middle) + (step - steps / 2) * spacing; };

    // The handle moved by whole screen pixels, so that its point stands on
    // its position's tick.
    option.subControls = QStyle::SC_SliderHandle;
    const int point = HandlePointColumn(slider, option, scale);
    if (point >= 0)
        painter.translate((tickAt(slider.value() - slider.minimum()) - point) / scale, 0);
    style->drawComplexControl(QStyle::CC_Slider, &option, &painter, &slider);

    // Screen pixels from here on.
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    const int top = qRound((offset + thickness + 1) * scale);
    const int bottom = qRound(slider.height() * scale);
    const QColor ink = slider.palette().windowText().color();
    for (int tick = 0; tick <= steps; tick += slider.tickInterval())
        painter.fillRect(tickAt(tick), top, 1, bottom - top, ink);
}

}  // namespace zirkota
