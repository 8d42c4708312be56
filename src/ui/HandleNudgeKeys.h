#pragma once

#include <QObject>

namespace zirkota {

class TForm1;

// The handles from the keyboard: Alt+Up and Alt+Down move the tracer out
// and in along its arm (l2 a snapped step longer or shorter), Alt+Right and
// Alt+Left the planet centre along the crank (l1); with Shift, ten steps.
// Alt+Page Up and Alt+Page Down step the ratio v/w to the next fraction
// above or below with a denominator up to 12. Each press is one step of undo; the picture, the
// entries and the lines follow as in a drag.
class HandleNudgeKeys final : public QObject {
    Q_OBJECT
  public:
    explicit HandleNudgeKeys(TForm1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TForm1& form_;
};

}  // namespace zirkota
