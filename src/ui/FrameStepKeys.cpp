/*
 * Filters key presses for the whole application and turns plain Left and Right in the form's
 * window into single frame steps. Returning true consumes the key; false passes it on to the
 * widget it was meant for.
 */
#include "ui/FrameStepKeys.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/Unit1.h"

namespace zirkota {

FrameStepKeys::FrameStepKeys(TForm1& form) : QObject(&form), form_(form) {
    // A key goes to the widget with the focus first; seen here before it.
    qApp->installEventFilter(this);
}

bool FrameStepKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* const widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &form_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int direction = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
    // Keypad arrows carry KeypadModifier, so that one is ignored; an arrow with Shift, Ctrl or Alt
    // passes through.
    if (direction == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<const QLineEdit*>(focus) != nullptr ||
        qobject_cast<const QAbstractSlider*>(focus) != nullptr)
        return false;
    if (form_.State() != RunState::Paused && form_.State() != RunState::Finished) return false;
    return form_.StepFrame(direction);
}

}  // namespace zirkota
