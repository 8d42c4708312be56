#pragma once

#include <QObject>
#include <QTimer>

namespace zirkota {

class TForm1;

// Presses GO once, for --go: when the window first becomes the active one,
// or, where nothing activates it (a compositor without a keyboard seat),
// half a second after it is first on the screen.
class PressGoOnceShown final : public QObject {
    Q_OBJECT
  public:
    explicit PressGoOnceShown(TForm1& form);

  private:
    void Press();
    void CheckShown();

    TForm1& form_;
    QTimer poll_;
    int shownChecks_ = 0;
    bool pressed_ = false;
};

}  // namespace zirkota
