#include "ui/SmoothView.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "outputs/FileOutput.h"
#include "ui/PainterCanvas.h"
#include "ui/ScreenBevel.h"

namespace zirkota {

// An antialiased line reaches less than a pixel and a half from the centres
// of the pixels the classic line sets.
QRegion SmoothView::Reach(const QRegion& changed) {
    QRegion reach;
    for (const QRect& part : changed) reach += part.adjusted(-2, -2, 2, 2);
    return reach;
}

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

    // Inside the bevel frame's two screen pixels; the area is as large as the
    // picture, its pixels in the box's own coordinates.
    const qreal inset = 2 / screen;
    painter.setClipRect(QRectF(box.rect()).adjusted(inset, inset, -inset, -inset),
                        Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lineWidth = std::max<qreal>(1, std::round(screen)) / screen;
    PainterCanvas frameCanvas(painter, lineWidth, true);
    for (const CanvasCall& call : frame) Replay(call, frameCanvas);
    frameCanvas.Finish();
    PainterCanvas layer(painter, lineWidth, false);
    for (const CanvasCall& call : constructions) Replay(call, layer);
    layer.Finish();
}

}  // namespace zirkota
