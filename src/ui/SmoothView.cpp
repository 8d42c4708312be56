#include "ui/SmoothView.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "canvas/CallDifference.h"
#include "ui/ScreenBevel.h"

namespace zirkota {

namespace {

// How far a figure's ink reaches beyond the pixel centres it joins: an
// unrounded point lies up to half a pixel from its pixel's centre, a line's
// round end half its width (at most 2/3 of a pixel, at 150 %) beyond its
// point, and the antialiasing a screen pixel more.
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
    if (background_.size() != size) {
        background_ = ScreenBevel(box, size);
        drawn_ = background_.copy();
    }
    if (region.contains(box.rect())) {
        shownFrame_.assign(frame.begin(), frame.end());
        shownConstructions_.assign(constructions.begin(), constructions.end());
    }
    // The region's screen pixels, inside the bevel frame's two.
    const QRect bounds = region.boundingRect();
    const QRect clip = QRect(QPoint(int(std::floor(bounds.left() * screen)),
                                    int(std::floor(bounds.top() * screen))),
                             QPoint(int(std::ceil((bounds.right() + 1) * screen)) - 1,
                                    int(std::ceil((bounds.bottom() + 1) * screen)) - 1)) &
                       QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2);
    if (!clip.isEmpty()) {
        for (int y = clip.top(); y <= clip.bottom(); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(background_.constScanLine(y)) + clip.left(),
                        clip.width(), reinterpret_cast<QRgb*>(drawn_.scanLine(y)) + clip.left());
        const SmoothTarget target{reinterpret_cast<std::uint32_t*>(drawn_.bits()), size.width(),
                                  size.height(), drawn_.bytesPerLine() / 4,
                                  SmoothTarget::Order::ArgbWords};
        const SmoothPlacement placement{screen,
                                        0,
                                        0,
                                        std::max<qreal>(1, std::round(screen)),
                                        clip.left(),
                                        clip.top(),
                                        clip.right() + 1,
                                        clip.bottom() + 1};
        raster_.Begin(target, placement, true);
        for (const CanvasCall& call : frame) Replay(call, raster_);
        raster_.Finish();
        raster_.Begin(target, placement, false);
        for (const CanvasCall& call : constructions) Replay(call, raster_);
        raster_.Finish();
    }
    QPainter painter(&box);
    painter.setClipRegion(region);
    painter.setWorldTransform(QTransform::fromScale(1 / screen, 1 / screen));
    painter.drawImage(0, 0, drawn_);
}

}  // namespace zirkota
