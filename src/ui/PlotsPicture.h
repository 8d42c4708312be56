#pragma once

#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <optional>
#include <vector>

#include "model/MechanismState.h"
#include "outputs/CrankAngle.h"
#include "outputs/KinematicsPlots.h"

namespace zirkota {

// The kinematics plots of a curve as the plots window shows them: the
// renderer's drawing of KinematicsPlotsOptions' size, scaled down to
// kWidth x kHeight, with a cursor that moves without drawing the plots again.
class PlotsPicture {
  public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 679;  // the drawing's proportions, rounded up

    // Throws FloatingPointError when a value of the curve overflows.
    explicit PlotsPicture(const MechanismState& state, double devicePixelRatio = 1);

    // Moves the cursor to `angle`, or takes it away; the part of the picture
    // that changed, in its own (logical) pixels.
    QRegion SetCursor(const std::optional<CrankAngle>& angle);

    const MechanismState& State() const { return state_; }
    // The drawing's options with the cursor as shown: a save of the same.
    KinematicsPlotsOptions Options() const;
    // The pixels, devicePixelRatio times kWidth x kHeight.
    const QImage& Image() const { return shown_; }
    // From the drawing's pixels to the image's.
    QTransform ToImage() const;

  private:
    MechanismState state_;
    double ratio_;
    QImage plots_;  // without the cursor
    QImage shown_;
    std::optional<CrankAngle> cursor_;
    std::vector<QRectF> cursorReach_;  // in the image's pixels
};

}  // namespace zirkota
