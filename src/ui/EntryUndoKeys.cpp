#include "ui/EntryUndoKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/Unit1.h"

namespace zirkota {

namespace {

enum class UndoKey { None, Undo, Redo };

UndoKey KeyOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Z) return UndoKey::Undo;
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_Z)
        return UndoKey::Redo;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Y) return UndoKey::Redo;
    return UndoKey::None;
}

}  // namespace

EntryUndoKeys::EntryUndoKeys(TForm1& form) : QObject(&form), form_(form) {
    // A key goes to the widget with the focus first; seen here before it.
    qApp->installEventFilter(this);
}

bool EntryUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::ShortcutOverride) return false;
    auto* const widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &form_) return false;
    auto* const key = static_cast<QKeyEvent*>(event);
    const UndoKey which = KeyOf(*key);
    if (which == UndoKey::None) return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        edit != nullptr && !edit->isReadOnly() &&
        (which == UndoKey::Undo ? edit->isUndoAvailable() : edit->isRedoAvailable()))
        return false;  // the entry's own typing
    if (!press) {
        // Taken as a key press here, not by a shortcut or the entry.
        event->accept();
        return false;
    }
    if (watched != QApplication::focusWidget() && QApplication::focusWidget() != nullptr)
        return false;  // seen once, where the key is delivered
    if (which == UndoKey::Undo)
        form_.UndoEntries();
    else
        form_.RedoEntries();
    return true;
}

}  // namespace zirkota
