#include "Controls.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <climits>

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

// A one-pixel outline through the corner pixels (left, top) and (right, bottom).
void Outline(QPainter& painter, int left, int top, int right, int bottom, const QColor& color) {
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, top)), color);
    painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), color);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom)), color);
    painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), color);
}

}  // namespace

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    Outline(painter, 1, 1, right, bottom, palette().color(QPalette::Light));
    Outline(painter, 0, 0, right - 1, bottom - 1, palette().color(QPalette::Dark));
}

// --- TPaintBox ---

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent),
      image_(reinterpret_cast<const uchar*>(picture_.Pixels()), picture_.Width(), picture_.Height(),
             picture_.Width() * 4, QImage::Format_RGB32) {
    resize(picture_.Width(), picture_.Height());
}

void TPaintBox::ClearPicture() {
    picture_.Clear();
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

void TPaintBox::paintEvent(QPaintEvent* event) {
    if (!drawn_) return;
    QPainter painter(this);
    constexpr int kFrame = 2;  // the bevel's outlines: two pixels along each edge
    const QRect inner = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    const QRect shown = event->rect() & inner;
    painter.drawImage(shown, image_, shown);
    const QRect edge = event->rect();
    for (int y = edge.top(); y <= edge.bottom(); ++y) {
        const bool frameRow = y < kFrame || y >= height() - kFrame;
        for (int x = edge.left(); x <= edge.right(); ++x) {
            if (!frameRow && x >= kFrame && x < width() - kFrame) x = width() - kFrame;
            if (x > edge.right()) break;
            const std::uint32_t rgb = picture_.Pixel(x, y);
            if (rgb != Rgb(PenColor::White)) painter.fillRect(x, y, 1, 1, QColor::fromRgb(rgb));
        }
    }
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
