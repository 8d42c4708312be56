#pragma once

#include <QObject>

#include <array>

#include "model/ViewOverlay.h"

class QAction;
class QMenu;

namespace zirkota {

class TForm1;

// The picture menu's "Show" submenu: a checkable entry for each
// construction of the registry (model/Constructions.h), in the menu's order,
// with its shortcut from anywhere in the window, and a swatch of its colours
// as a small legend, whose meanings are the entry's tip. A choice made here shows at once and is
// kept for the next start.
class ShowMenu final : public QObject {
    Q_OBJECT
  public:
    ShowMenu(TForm1& form, QMenu& pictureMenu);

    QMenu* Menu() const { return menu_; }
    // The entry of each construction, in ConstructionsInMenuOrder().
    QAction* Entry(std::size_t row) const { return entries_.at(row); }

  private:
    void Choose(ViewOption option, bool on);
    void ShowChecks();

    TForm1& form_;
    QMenu* menu_;
    std::array<QAction*, kConstructionCount> entries_{};
};

}  // namespace zirkota
