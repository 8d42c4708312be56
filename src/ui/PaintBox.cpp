#include "ui/PaintBox.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <optional>
#include <utility>

#include "ui/Controls.h"

namespace zirkota {

namespace {
constexpr int kFrame = 2;  // the bevel's outlines: two pixels along each edge
}  // namespace

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent),
      image_(reinterpret_cast<const uchar*>(Shown().Pixels()), Shown().Width(), Shown().Height(),
             Shown().Width() * 4, QImage::Format_RGB32),
      rowEdge_(Shown().Width(), kFrame, QImage::Format_RGB32),
      columnEdge_(kFrame, Shown().Height(), QImage::Format_RGB32) {
    resize(Shown().Width(), Shown().Height());
    // Every pixel is painted here, the cleared picture's white included. A
    // paint box that turned transparent when cleared would leave the old
    // frame on the screen: Qt keeps a parent's record of its opaque children
    // and would not paint the white beneath it again on a window repaint.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // The picture's changes and the layer's.
    changes_.reserve(static_cast<std::size_t>((Shown().Height() + ChangeTracker::kChangeBand - 1) /
                                              ChangeTracker::kChangeBand *
                                              ChangeTracker::kRectsPerBand * 2));
}

void TPaintBox::ClearPicture() {
    layers_.Clear();
    // The repaint that follows shows the white picture whole, so white is
    // what the next changes are measured against, not the last frame shown:
    // parts of the next frame that equal the last one must be shown again.
    layers_.TakeChanges();
    unshown_ = QRegion();
    drawn_ = false;
}

void TPaintBox::SetPenColor(PenColor color) {
    layers_.Picture().SetPenColor(color);
}

void TPaintBox::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    layers_.Picture().Ellipse(x1, y1, x2, y2);
    drawn_ = true;
}

void TPaintBox::MoveTo(std::int32_t x, std::int32_t y) {
    layers_.Picture().MoveTo(x, y);
}

void TPaintBox::LineTo(std::int32_t x, std::int32_t y) {
    layers_.Picture().LineTo(x, y);
    drawn_ = true;
}

void TPaintBox::ShowChanges() {
    TakeChanges();
    // The smooth picture follows the calls, not the classic pixels.
    if (Smooth()) {
        unshown_ = QRegion();
        const QRegion changes = smooth_.Changes(*this, frame_->Calls(), layers_.OverlayCalls());
        if (!changes.isEmpty()) repaint(changes);
        return;
    }
    if (unshown_.isEmpty()) return;
    const QRegion region = std::exchange(unshown_, QRegion());
    if (EvenScaleView::Applies(*this))
        repaint(evenScale_.BoxRegion(*this, region, image_.size()));
    else if (!PaintDirectly(region))
        repaint(region);
}

void TPaintBox::SetSmooth(const FrameRecorder* frame) {
    if (frame == frame_) return;
    frame_ = frame;
    repaint();
}

// Brings the shown pixels up to date with the picture and the layer; the
// parts that changed wait in unshown_ until they are painted.
void TPaintBox::TakeChanges() {
    const std::span<const PixelRect> changes = layers_.TakeChanges();
    if (changes.empty()) return;
    changes_.clear();
    for (const PixelRect& r : changes) changes_.emplace_back(r.x, r.y, r.width, r.height);
    unshown_ += ChangedRegion();
}

// The picture's changes and then the layer's each come in bands sorted from
// top to bottom and left to right, without overlaps, as a region is set from
// rectangles at little cost; where one list ends and the other begins the
// order breaks, and the two regions are joined.
QRegion TPaintBox::ChangedRegion() const {
    const auto follows = [](const QRect& before, const QRect& next) {
        if (next.top() > before.bottom()) return true;
        return next.top() == before.top() && next.height() == before.height() &&
               next.left() > before.right() + 1;
    };
    QRegion region;
    std::size_t begin = 0;
    for (std::size_t end = 1; end <= changes_.size(); ++end) {
        if (end < changes_.size() && follows(changes_[end - 1], changes_[end])) continue;
        QRegion run;
        run.setRects(changes_.data() + begin, static_cast<int>(end - begin));
        region = begin == 0 ? run : region.united(run);
        begin = end;
    }
    return region;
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
    // A paint shows the pixels as they stand, drawn since the last
    // ShowChanges or not; what it leaves out is shown with the next one.
    TakeChanges();
    if (EvenScaleView::Applies(*this) && !Smooth())
        return evenScale_.Paint(*this, event->region(), image_);
    unshown_ -= event->region();
    if (Smooth())
        return smooth_.Paint(*this, event->region(), frame_->Calls(), layers_.OverlayCalls());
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

// Paints one strip of the edge: the shown pixels where they are not white, elsewhere
// the bevel, or the window's white where no outline passes.
void TPaintBox::PaintEdge(QPainter& painter, const QRect& strip) {
    const QRgb white = Rgb(PenColor::White);
    const QWidget* under = parentWidget() != nullptr ? parentWidget() : this;
    const QRgb window = under->palette().color(under->backgroundRole()).rgb();
    QImage& scratch = strip.width() >= strip.height() ? rowEdge_ : columnEdge_;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scratch.scanLine(y - strip.top()));
        for (int x = strip.left(); x <= strip.right(); ++x) {
            QRgb color = 0xFF000000u | Shown().Pixel(x, y);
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
