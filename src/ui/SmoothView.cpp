#include "ui/SmoothView.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "model/DrawingArea.h"
#include "outputs/FileOutput.h"
#include "ui/PainterCanvas.h"
#include "ui/ScreenBevel.h"

namespace zirkota {

void SmoothView::Paint(QWidget& box, const QRegion& region, std::span<const CanvasCall> frame,
                       std::span<const CanvasCall> constructions) {
    const qreal screen = box.devicePixelRatioF();
    const QSize size(qRound(box.width() * screen), qRound(box.height() * screen));
    if (background_.size() != size) background_ = ScreenBevel(box, size);
    QPainter painter(&box);
    painter.setClipRegion(region);
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / screen, 1 / screen));
    painter.drawImage(0, 0, background_);
    painter.restore();

    // Inside the bevel frame's two screen pixels, the picture fills the area.
    const qreal inset = 2 / screen;
    painter.setClipRect(QRectF(box.rect()).adjusted(inset, inset, -inset, -inset),
                        Qt::IntersectClip);
    const qreal scale =
        std::min(box.width() / qreal(kPictureWidth), box.height() / qreal(kPictureHeight));
    painter.translate((box.width() - scale * kPictureWidth) / 2,
                      (box.height() - scale * kPictureHeight) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal screenPixels = std::max<qreal>(1, std::round(scale * screen));
    const qreal lineWidth = screenPixels / (scale * screen);
    PainterCanvas frameCanvas(painter, lineWidth, true);
    for (const CanvasCall& call : frame) Replay(call, frameCanvas);
    frameCanvas.Finish();
    PainterCanvas layer(painter, lineWidth, false);
    for (const CanvasCall& call : constructions) Replay(call, layer);
    layer.Finish();
}

}  // namespace zirkota
