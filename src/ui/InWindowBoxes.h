#pragma once

#include "ui/MessageBoxes.h"

class QWidget;

namespace zirkota {

// The boxes drawn inside the main window. A Wayland client cannot place a
// window of its own, so a box in a window of its own opens wherever the
// compositor puts it. Inside the window it stands centred on the window and
// above it by construction, over a layer that takes every click and key meant
// for the window beneath; the window still repaints and its timer still ticks.
// Each call returns once the box has been closed, as a modal box's does.
class InWindowBoxPresenter final : public MessagePresenter {
  public:
    explicit InWindowBoxPresenter(QWidget& window) : window_(window) {}

    // Whether the window's boxes go inside it: under Wayland.
    static bool Applies();

    void ShowWarning(const QString& text) override;
    void ShowError(const QString& title, const QString& text) override;

  private:
    QWidget& window_;
};

}  // namespace zirkota
