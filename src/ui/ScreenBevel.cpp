#include "ui/ScreenBevel.h"

#include <QWidget>

#include <optional>

#include "ui/Controls.h"

namespace zirkota {

QImage ScreenBevel(const QWidget& box, const QSize& size) {
    const QWidget* under = box.parentWidget() != nullptr ? box.parentWidget() : &box;
    QImage background(size, QImage::Format_RGB32);
    background.fill(under->palette().color(under->backgroundRole()));
    const int w = size.width();
    const int h = size.height();
    const auto outline = [&](int x, int y) {
        if (const std::optional<QPalette::ColorRole> role = TBevel::OutlineAt(x, y, w, h))
            background.setPixel(x, y, box.palette().color(*role).rgb());
    };
    for (int x = 0; x < w; ++x)
        for (const int y : {0, 1, h - 2, h - 1}) outline(x, y);
    for (int y = 2; y < h - 2; ++y)
        for (const int x : {0, 1, w - 2, w - 1}) outline(x, y);
    return background;
}

}  // namespace zirkota
