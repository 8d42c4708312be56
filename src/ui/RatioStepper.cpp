#include "ui/RatioStepper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <string>

#include "text/Texts.h"
#include "ui/FittedFont.h"
#include "ui/ShownText.h"

namespace zirkota {

namespace {
// The pointer's travel sideways that makes one step of a drag.
constexpr double kPixelsPerStep = 12;
// One notch of a wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;
}  // namespace

RatioStepper::RatioStepper(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeHorCursor);
    ShowRatio(std::nullopt);
}

void RatioStepper::ShowRatio(std::optional<form::Fraction> ratio) {
    const QString shown = ratio ? QString::fromStdString(text::FormatCount(
                                      text::Id::ExploreRatioShown, form::ClosingTurns(*ratio),
                                      {std::to_string(ratio->v), std::to_string(ratio->w),
                                       std::to_string(form::ClosingTurns(*ratio))}))
                                : ShownText(text::Id::ExploreRatioNone);
    if (shown == shown_) return;
    shown_ = shown;
    setAccessibleDescription(shown_);
    update();
}

void RatioStepper::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(hasFocus() ? Qt::blue : Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    // A longer language's text smaller rather than cut at the frame.
    painter.setFont(FittedFont(font(), shown_, width() - 4));
    painter.drawText(rect(), Qt::AlignCenter, shown_);
}

void RatioStepper::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Up:
                emit StepAsked(1);
                return;
            case Qt::Key_Left:
            case Qt::Key_Down:
                emit StepAsked(-1);
                return;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

// A notch up steps above; a fine wheel's eighths are summed until a notch.
void RatioStepper::wheelEvent(QWheelEvent* event) {
    wheelAngle_ += event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    while (wheelAngle_ >= kWheelNotch) {
        wheelAngle_ -= kWheelNotch;
        emit StepAsked(1);
    }
    while (wheelAngle_ <= -kWheelNotch) {
        wheelAngle_ += kWheelNotch;
        emit StepAsked(-1);
    }
    event->accept();
}

void RatioStepper::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    pressedAt_ = event->position().x();
    emit GestureBegun();
}

// Each step's worth of travel to the right steps above, to the left below.
void RatioStepper::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_) return;
    const double x = event->position().x();
    while (x - *pressedAt_ >= kPixelsPerStep) {
        *pressedAt_ += kPixelsPerStep;
        emit StepAsked(1);
    }
    while (*pressedAt_ - x >= kPixelsPerStep) {
        *pressedAt_ -= kPixelsPerStep;
        emit StepAsked(-1);
    }
}

void RatioStepper::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_) return;
    pressedAt_.reset();
    emit GestureEnded();
}

}  // namespace zirkota
