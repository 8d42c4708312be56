#include "ui/SmoothView.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "canvas/CallDifference.h"
#include "outputs/FileOutput.h"
#include "ui/PainterCanvas.h"
#include "ui/ScreenBevel.h"

namespace zirkota {

namespace {

// How far a figure's ink reaches beyond the pixel centres it joins: a
// mitred join up to twice the line's width (at most 4/3 of a pixel, at
// 150 %) beyond its corner, and the antialiasing a screen pixel more.
constexpr int kReach = 4;
// Past so many figures drawn otherwise the whole area is painted again.
constexpr std::size_t kMostBoxes = 64;

}  // namespace

QRegion SmoothView::Changes(const QWidget& box, std::span<const CanvasCall> frame,
                            std::span<const CanvasCall> constructions) {
    std::vector<PixelRect> boxes =
        DifferingBoxes(shownFrame_, frame, kReach, box.width(), box.height());
    const std::vector<PixelRect> over =
        DifferingBoxes(shownConstructions_, constructions, kReach, box.width(), box.height());
    boxes.insert(boxes.end(), over.begin(), over.end());
    shownFrame_.assign(frame.begin(), frame.end());
    shownConstructions_.assign(constructions.begin(), constructions.end());
    if (boxes.size() > kMostBoxes) return box.rect();
    QRegion changes;
    for (const PixelRect& r : boxes) changes += QRect(r.x, r.y, r.width, r.height);
    return changes;
}

void SmoothView::Paint(QWidget& box, const QRegion& region, std::span<const CanvasCall> frame,
                       std::span<const CanvasCall> constructions) {
    const qreal screen = box.devicePixelRatioF();
    const QSize size(qRound(box.width() * screen), qRound(box.height() * screen));
    if (background_.size() != size) background_ = ScreenBevel(box, size);
    if (region.contains(box.rect())) {
        shownFrame_.assign(frame.begin(), frame.end());
        shownConstructions_.assign(constructions.begin(), constructions.end());
    }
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
