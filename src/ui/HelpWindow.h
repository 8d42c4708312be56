#pragma once

#include <QDialog>

namespace zirkota {

// The help: the controls, the entries' forms, each construction in a
// sentence and the lesson files, as a window of its own beside the main one
// (F1, the picture menu's Help). Esc closes it.
class HelpWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);

    // The help's text, headings and paragraphs, as HTML.
    static QString Html();
};

}  // namespace zirkota
