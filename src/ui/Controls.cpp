/*
 * Adapts Qt widgets and a QTimer to the look and behaviour the window needs, and to the ports that
 * run control drives. TButton, TTrackBar and TTimer implement Switch, SpeedControl and FrameTimer,
 * so RunControl can use them without knowing Qt. The coloured controls change a copy of their
 * palette and turn on background filling, as the colour alone would not make them opaque. TTimer
 * keeps its own enabled flag and interval and derives the running QTimer from both.
 */
#include "ui/Controls.h"

#include <QKeyEvent>
#include <QPainter>

#include <climits>
#include <cmath>
#include <iterator>

#include "run/SpeedBar.h"
#include "ui/EvenTicks.h"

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
    // This must come before setEnabled, while the button still has the focus. Afterwards Qt would
    // already have moved it on.
    if (!enabled && form->focusWidget() == this) form->setFocus(Qt::OtherFocusReason);
    setEnabled(enabled);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    // An Enter that did not click, such as the repeats of a held key, stops here and counts as
    // handled, so it neither presses the button again nor travels on to the parent.
    if (enter) return;
    QPushButton::keyPressEvent(event);
}

// --- TEdit ---

TEdit::TEdit(QWidget* parent, const QString& text) : QLineEdit(parent) {
    setFrame(true);
    SetText(text);
}

void TEdit::SetText(const QString& text) {
    setText(text);  // leaves the cursor, and so the view, at the end
    setCursorPosition(0);
}

// --- TLabel ---

TLabel::TLabel(QWidget* parent, const QString& caption, const QColor& color, const QFont& font)
    : QLabel(caption, parent) {
    // Without this, a caption that looks like markup would be interpreted instead of shown as
    // written.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Margin, indent and contents margins are all zero so that the box matches sizeHint, which
    // measures only the text.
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
    setRange(kSpeedBar.minimum, kSpeedBar.maximum);
    setValue(kSpeedBar.start);
    setSingleStep(kSpeedBar.singleStep);
    setPageStep(kSpeedBar.pageStep);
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

// Maps the keys itself because QSlider's own mapping differs, for instance in which way Up and
// Down move. From the start position 10, Right gives 11 and Page Down gives 12.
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
    // triggerAction keeps the value within the range, so Right at 20 stays at 20.
    triggerAction(action);
    event->accept();
}

// At a fractional screen scale the ticks are placed in screen pixels.
void TTrackBar::paintEvent(QPaintEvent* event) {
    const qreal scale = devicePixelRatioF();
    // At a scale of 1 or 2 the floor equals the scale and Qt paints the slider; at 1.25 the floor
    // is 1, so the even-tick painter takes over.
    if (scale == std::floor(scale)) return QSlider::paintEvent(event);
    PaintSliderWithEvenTicks(*this);
}

// --- TBevel ---

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through the bevel to whatever lies beneath it.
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
    // Searches in reverse paint order, because the outline painted last is the one that shows
    // where the two cross. In a 10 by 10 bevel the highlight runs from (1, 1) to (9, 9) and the
    // shadow from (0, 0) to (8, 8). Both pass through (1, 8), and the answer there is Dark.
    for (auto it = std::rbegin(kBevelOutlines); it != std::rend(kBevelOutlines); ++it) {
        const QRect r = OutlineRect(*it, width, height);
        const bool onBorder = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
        // Matching an edge coordinate is not enough, since that tests the endless line through the
        // edge. In the same bevel (0, 9) has the shadow's left x and the highlight's bottom y but
        // lies in neither rectangle.
        if (onBorder && r.contains(x, y)) return it->role;
    }
    return std::nullopt;
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const BevelOutline& outline : kBevelOutlines) {
        const QRect r = OutlineRect(outline, width(), height());
        const QColor color = palette().color(outline.role);
        // QRect includes both corner points, so a rectangle between two corners of one side is
        // exactly one pixel thick.
        painter.fillRect(QRect(r.topLeft(), r.topRight()), color);
        painter.fillRect(QRect(r.bottomLeft(), r.bottomRight()), color);
        painter.fillRect(QRect(r.topLeft(), r.bottomLeft()), color);
        painter.fillRect(QRect(r.topRight(), r.bottomRight()), color);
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

// Stopping before starting gives a changed setting a full new countdown. The setters return early
// on an equal value, so they never get here without a change.
void TTimer::UpdateTimer() {
    timer_.stop();
    // Zero has to mean no ticks; a QTimer started with 0 would fire on every pass of the event
    // loop.
    if (!enabled_ || interval_ == 0) return;
    // QTimer takes an int, so larger intervals are capped at INT_MAX instead of turning negative.
    timer_.start(static_cast<int>(std::min<std::uint32_t>(interval_, INT_MAX)));
    // start returns nothing, so a missing timer id is the sign that no system timer was obtained.
    if (timer_.timerId() == -1) throw TimerUnavailableError();
}

}  // namespace zirkota
