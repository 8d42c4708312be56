#include "ui/FittedFont.h"

#include <QFontMetrics>

namespace zirkota {

QFont FittedFont(const QFont& base, const QString& text, int width) {
    QFont font = base;
    const bool inPixels = base.pixelSize() > 0;
    const qreal size = inPixels ? base.pixelSize() : base.pointSizeF();
    const qreal step = inPixels ? 1 : 0.5;
    for (qreal smaller = size; smaller >= size * 0.75; smaller -= step) {
        if (inPixels)
            font.setPixelSize(static_cast<int>(smaller));
        else
            font.setPointSizeF(smaller);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
    }
    return font;
}

}  // namespace zirkota
