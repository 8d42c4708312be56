#include "ui/HandleNudgeKeys.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/Unit1.h"

namespace zirkota {

HandleNudgeKeys::HandleNudgeKeys(TForm1& form) : QObject(&form), form_(form) {
    // A key goes to the widget with the focus first; seen here before it.
    qApp->installEventFilter(this);
}

bool HandleNudgeKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* const widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &form_) return false;
    if (QApplication::focusWidget() != nullptr && watched != QApplication::focusWidget())
        return false;  // seen once, where the key is delivered
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier && modifiers != (Qt::AltModifier | Qt::ShiftModifier))
        return false;
    const int steps = modifiers & Qt::ShiftModifier ? 10 : 1;
    switch (key->key()) {
        case Qt::Key_Up:
            return form_.NudgeHandle(form::DragHandle::Tracer, steps);
        case Qt::Key_Down:
            return form_.NudgeHandle(form::DragHandle::Tracer, -steps);
        case Qt::Key_Right:
            return form_.NudgeHandle(form::DragHandle::PlanetCentre, steps);
        case Qt::Key_Left:
            return form_.NudgeHandle(form::DragHandle::PlanetCentre, -steps);
        case Qt::Key_PageUp:
            return steps == 1 && form_.StepRatio(1);
        case Qt::Key_PageDown:
            return steps == 1 && form_.StepRatio(-1);
        default:
            return false;
    }
}

}  // namespace zirkota
