#include "ui/PaintBox.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <optional>

#include "ui/Controls.h"

namespace zirkota {

namespace {
constexpr int kFrame = 2;  // the bevel's outlines: two pixels along each edge
}  // namespace

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent),
      image_(reinterpret_cast<const uchar*>(picture_.Pixels()), picture_.Width(), picture_.Height(),
             picture_.Width() * 4, QImage::Format_RGB32),
      rowEdge_(picture_.Width(), kFrame, QImage::Format_RGB32),
      columnEdge_(kFrame, picture_.Height(), QImage::Format_RGB32) {
    resize(picture_.Width(), picture_.Height());
    // Every pixel is painted here, the cleared picture's white included. A
    // paint box that turned transparent when cleared would leave the old
    // frame on the screen: Qt keeps a parent's record of its opaque children
    // and would not paint the white beneath it again on a window repaint.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    changes_.reserve(static_cast<std::size_t>((picture_.Height() + PixelCanvas::kChangeBand - 1) /
                                              PixelCanvas::kChangeBand *
                                              PixelCanvas::kRectsPerBand));
}

void TPaintBox::ClearPicture() {
    picture_.Clear();
    // The repaint that follows shows the white picture whole, so white is
    // what the next changes are measured against, not the last frame shown:
    // parts of the next frame that equal the last one must be shown again.
    picture_.TakeChanges();
    drawn_ = false;
}

void TPaintBox::SetPenColor(PenColor color) {
    picture_.SetPenColor(color);
}

void TPaintBox::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    picture_.Ellipse(x1, y1, x2, y2);
    drawn_ = true;
}

void TPaintBox::MoveTo(std::int32_t x, std::int32_t y) {
    picture_.MoveTo(x, y);
}

void TPaintBox::LineTo(std::int32_t x, std::int32_t y) {
    picture_.LineTo(x, y);
    drawn_ = true;
}

void TPaintBox::ShowChanges() {
    const std::span<const PixelRect> changes = picture_.TakeChanges();
    if (changes.empty()) return;
    changes_.clear();
    for (const PixelRect& r : changes) changes_.emplace_back(r.x, r.y, r.width, r.height);
    QRegion region;
    region.setRects(changes_.data(), static_cast<int>(changes_.size()));
    if (EvenScaleView::Applies(*this))
        repaint(evenScale_.BoxRegion(*this, region, image_.size()));
    else if (!PaintDirectly(region))
        repaint(region);
}

// Qt's repaint of a child widget goes through the whole window: it works out
// which widgets the region touches, sends a paint event and sets up a painter
// for it, which at every tick costs more than copying the changed pixels.
// The inside of the picture needs none of that: it is opaque, and what covers
// it is known from the visible region. So its changes are copied straight
// into the window's backing store and sent to the screen. Changes on the
// edge strips, and a window not on the screen, take the ordinary repaint.
bool TPaintBox::PaintDirectly(const QRegion& region) {
    const QRect inner = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    if (!inner.contains(region.boundingRect())) return false;
    QWidget* const top = window();
    QWindow* const handle = top->windowHandle();
    QBackingStore* const store = top->backingStore();
    if (handle == nullptr || store == nullptr || !handle->isExposed() || !isVisible()) return false;
    const QRegion shown = region & visibleRegion();
    if (shown.isEmpty()) return true;
    const QPoint offset = mapTo(top, QPoint(0, 0));
    const QRegion target = shown.translated(offset);
    store->beginPaint(target);
    {
        QPainter painter(store->paintDevice());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& part : shown) painter.drawImage(part.topLeft() + offset, image_, part);
    }
    store->endPaint();
    store->flush(target, handle);
    return true;
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    if (EvenScaleView::Applies(*this)) return evenScale_.Paint(*this, event->region(), image_);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect inner = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    for (const QRect& part : event->region()) {
        const QRect shown = part & inner;
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image_, shown);
    }
    const int w = width();
    const int h = height();
    const QRect strips[] = {QRect(0, 0, w, kFrame), QRect(0, h - kFrame, w, kFrame),
                            QRect(0, kFrame, kFrame, h - 2 * kFrame),
                            QRect(w - kFrame, kFrame, kFrame, h - 2 * kFrame)};
    for (const QRect& strip : strips) {
        if (event->region().intersects(strip)) PaintEdge(painter, strip);
    }
}

// Paints one strip of the edge: the picture where it is not white, elsewhere
// the bevel, or the window's white where no outline passes.
void TPaintBox::PaintEdge(QPainter& painter, const QRect& strip) {
    const QRgb white = Rgb(PenColor::White);
    const QWidget* under = parentWidget() != nullptr ? parentWidget() : this;
    const QRgb window = under->palette().color(under->backgroundRole()).rgb();
    QImage& scratch = strip.width() >= strip.height() ? rowEdge_ : columnEdge_;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scratch.scanLine(y - strip.top()));
        for (int x = strip.left(); x <= strip.right(); ++x) {
            QRgb color = 0xFF000000u | picture_.Pixel(x, y);
            if ((color & 0xFFFFFFu) == white) {
                const std::optional<QPalette::ColorRole> role =
                    TBevel::OutlineAt(x, y, width(), height());
                color = role ? palette().color(*role).rgb() : window;
            }
            line[x - strip.left()] = color;
        }
    }
    painter.drawImage(strip.topLeft(), scratch, QRect(QPoint(0, 0), strip.size()));
}

}  // namespace zirkota
