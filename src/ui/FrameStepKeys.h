#pragma once

#include <QObject>

namespace zirkota {

class TForm1;

// Left and Right step a paused run a frame back and forward, so a class can
// walk through a cusp; GO resumes as before. The keys go to the window
// wherever the focus is but in an entry, whose cursor they move, and on the
// speed bar, which they move. While the run goes on, or where there is no
// frame to step to, they do what they did before (between the buttons they
// move the focus).
class FrameStepKeys final : public QObject {
    Q_OBJECT
  public:
    explicit FrameStepKeys(TForm1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TForm1& form_;
};

}  // namespace zirkota
