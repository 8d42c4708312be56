#pragma once

#include <QWidget>

#include <optional>

#include "form/RatioSteps.h"

namespace zirkota {

// The ratio control of the explore strip: it shows v, w and the crank turns
// after which the path closes, and asks for a step to the next fraction
// above or below: Right and Up, Left and Down, the wheel a notch at a time,
// and a drag sideways, a step for every few pixels. A drag is one gesture:
// it begins at the press and ends at the release.
class RatioStepper final : public QWidget {
    Q_OBJECT
  public:
    explicit RatioStepper(QWidget* parent);

    // The ratio the entries hold; none where GO would refuse them.
    void ShowRatio(std::optional<form::Fraction> ratio);
    QString Shown() const { return shown_; }

  signals:
    void StepAsked(int direction);
    void GestureBegun();
    void GestureEnded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString shown_;
    std::optional<double> pressedAt_;  // the pointer's x at the last step of a drag
    int wheelAngle_ = 0;               // eighths of a degree not yet stepped
};

}  // namespace zirkota
