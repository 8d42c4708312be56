#include "Controls.h"

#include <QBackingStore>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <climits>
#include <iterator>
#include <span>

namespace zirkota {

// --- TButton ---

TButton::TButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TButton::SetEnabled(bool enabled) {
    if (isEnabled() == enabled) return;
    // Qt would pass the focus on to the next control; the window keeps it.
    QWidget* form = window();
    if (!enabled && form->focusWidget() == this) form->setFocus(Qt::OtherFocusReason);
    setEnabled(enabled);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    if (enter) return;
    QPushButton::keyPressEvent(event);
}

// --- TEdit ---

TEdit::TEdit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {
    setFrame(true);
    setCursorPosition(0);
}

// --- TLabel ---

TLabel::TLabel(QWidget* parent, const QString& caption, const QColor& color, const QFont& font)
    : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setAutoFillBackground(true);
}

QSize TLabel::sizeHint() const {
    // The advance of the whole caption, trailing blanks included, by one line.
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()), metrics.height()};
}

// --- TGroupBox ---

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, const QColor& color)
    : QGroupBox(caption, parent) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

// --- TTrackBar ---

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 20);
    setValue(10);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Opaque on the button face, over whatever lies beneath it.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Button));
    setPalette(colors);
    setAutoFillBackground(true);
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            QSlider::keyPressEvent(event);
            return;
    }
    triggerAction(action);
    event->accept();
}

// --- TBevel ---

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

// The bevel's outlines in the order they are painted: one-pixel outlines
// through the corner pixels (inset, inset) and (width - 1 - outset,
// height - 1 - outset), the highlight first and the shadow over it.
struct BevelOutline {
    int inset;
    int outset;
    QPalette::ColorRole role;
};
constexpr BevelOutline kBevelOutlines[] = {{1, 0, QPalette::Light}, {0, 1, QPalette::Dark}};

QRect OutlineRect(const BevelOutline& outline, int width, int height) {
    return {QPoint(outline.inset, outline.inset),
            QPoint(width - 1 - outline.outset, height - 1 - outline.outset)};
}

}  // namespace

std::optional<QPalette::ColorRole> TBevel::OutlineAt(int x, int y, int width, int height) {
    for (auto it = std::rbegin(kBevelOutlines); it != std::rend(kBevelOutlines); ++it) {
        const QRect r = OutlineRect(*it, width, height);
        const bool onBorder = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
        if (onBorder && r.contains(x, y)) return it->role;
    }
    return std::nullopt;
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const BevelOutline& outline : kBevelOutlines) {
        const QRect r = OutlineRect(outline, width(), height());
        const QColor color = palette().color(outline.role);
        painter.fillRect(QRect(r.topLeft(), r.topRight()), color);
        painter.fillRect(QRect(r.bottomLeft(), r.bottomRight()), color);
        painter.fillRect(QRect(r.topLeft(), r.bottomLeft()), color);
        painter.fillRect(QRect(r.topRight(), r.bottomRight()), color);
    }
}

// --- TPaintBox ---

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
    changes_.reserve(static_cast<std::size_t>((picture_.Height() + PixelCanvas::kChangeBand - 1) /
                                              PixelCanvas::kChangeBand *
                                              PixelCanvas::kRectsPerBand));
}

void TPaintBox::ClearPicture() {
    picture_.Clear();
    drawn_ = false;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPaintBox::StartDrawing() {
    drawn_ = true;
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TPaintBox::SetPenColor(PenColor color) {
    picture_.SetPenColor(color);
}

void TPaintBox::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    picture_.Ellipse(x1, y1, x2, y2);
    if (!drawn_) StartDrawing();
}

void TPaintBox::MoveTo(std::int32_t x, std::int32_t y) {
    picture_.MoveTo(x, y);
}

void TPaintBox::LineTo(std::int32_t x, std::int32_t y) {
    picture_.LineTo(x, y);
    if (!drawn_) StartDrawing();
}

void TPaintBox::ShowChanges() {
    const std::span<const PixelRect> changes = picture_.TakeChanges();
    // A cleared picture shows what lies underneath, which no drawing changes.
    if (!drawn_ || changes.empty()) return;
    changes_.clear();
    for (const PixelRect& r : changes) changes_.emplace_back(r.x, r.y, r.width, r.height);
    QRegion region;
    region.setRects(changes_.data(), static_cast<int>(changes_.size()));
    if (!PaintDirectly(region)) repaint(region);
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
    if (!drawn_) return;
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

// --- TTimer ---

TTimer::TTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &TTimer::OnTimer);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t milliseconds) {
    if (interval_ == milliseconds) return;
    interval_ = milliseconds;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    timer_.stop();
    if (!enabled_ || interval_ == 0) return;
    timer_.start(static_cast<int>(std::min<std::uint32_t>(interval_, INT_MAX)));
    if (timer_.timerId() == -1) throw TimerUnavailableError();
}

}  // namespace zirkota
