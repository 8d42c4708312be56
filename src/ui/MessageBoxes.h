#pragma once

#include <QString>

namespace zirkota {

// The two modal boxes the window shows. Each call returns once the box has
// been closed.
class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    // A rejected entry: caption "Warning", warning icon, one "OK".
    virtual void ShowWarning(const QString& text) = 0;
    // An error that ended a handler: the program title as caption, stop icon,
    // one "OK".
    virtual void ShowError(const QString& title, const QString& text) = 0;
};

// The real boxes: application-modal QMessageBoxes centred on the screen.
// Under Wayland the window shows its boxes inside itself (InWindowBoxes.h).
class MessageBoxPresenter final : public MessagePresenter {
  public:
    void ShowWarning(const QString& text) override;
    void ShowError(const QString& title, const QString& text) override;
};

// The program's title: the executable's file name without its folder, cut at
// its first ".", first letter upper case and every later one lower case.
QString ProgramTitle(const QString& executablePath);
QString ProgramTitle();  // of the running program

}  // namespace zirkota
