#include "EvenTicks.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace zirkota {

namespace {
// QSlider keeps its style option to itself; this one reaches it.
class OpenSlider : public QSlider {
  public:
    using QSlider::initStyleOption;
};
}  // namespace

void PaintSliderWithEvenTicks(QSlider& slider) {
    QStyleOptionSlider option;
    static_cast<OpenSlider&>(slider).initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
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
    const int spacing = qRound(available * scale / steps);

    // Screen pixels from here on.
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    const int top = qRound((offset + thickness + 1) * scale);
    const int bottom = qRound(slider.height() * scale);
    const QColor ink = slider.palette().windowText().color();
    for (int step = 0; step <= steps; step += slider.tickInterval()) {
        const int x = qRound(middle) + (step - steps / 2) * spacing;
        painter.fillRect(x, top, 1, bottom - top, ink);
    }
}

}  // namespace zirkota
