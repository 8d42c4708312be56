#pragma once

#include <QObject>

namespace zirkota {

class TForm1;

// Ctrl+Z undoes the last change of the entries (an accepted GO, a drag),
// Ctrl+Shift+Z and Ctrl+Y redo it, wherever the focus is in the window but
// in an entry that has typing of its own to undo or redo: there the keys
// keep their classic meaning. (After a run the focus often lands in an
// entry by itself, the buttons around it being disabled.)
class EntryUndoKeys final : public QObject {
    Q_OBJECT
  public:
    explicit EntryUndoKeys(TForm1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TForm1& form_;
};

}  // namespace zirkota
