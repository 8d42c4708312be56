#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/CrankAngle.h"
#include "outputs/KinematicsPlots.h"
#include "ui/SaveDialog.h"

namespace zirkota {

class PlotsPicture;
class TForm1;

// A window of its own beside the main one: the speed, acceleration and
// curvature plots of the accepted curve, as zirkota-render --plots-svg draws
// them, with a cursor at the crank angle of the frame on the main window's
// screen that follows every tick. Saves the plots with that cursor as SVG or
// PDF and copies them to the clipboard as an image.
class PlotsWindow final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kMargin = 8;          // around the plots and the buttons
    static constexpr int kLookInterval = 100;  // ms between looks at a paused run

    // Given each save's file and its contents (or why there are none), to
    // write them away from the window's events.
    using SaveEnd =
        std::function<void(const std::string& path, const Expected<std::string>& contents)>;

    // Throws FloatingPointError when a value of the curve overflows.
    PlotsWindow(TForm1& form, const MechanismState& state, const QString& fileStem,
                SaveEnd endSave);
    ~PlotsWindow() override;

    // A newly accepted curve: its plots, when it is another curve.
    void ShowCurve(const MechanismState& state, const QString& fileStem);
    // The cursor to the frame on the main window's screen, none without one.
    void FollowFrame();

    void SaveSvg();
    void SavePdf();
    void CopyPlots();

  private:
    class View;

    void Save(const QString& title, const FileKind& kind,
              Expected<std::string> (*document)(const MechanismState&,
                                                const KinematicsPlotsOptions&));

    TForm1& form_;
    SaveEnd endSave_;
    QString fileStem_;
    std::unique_ptr<PlotsPicture> picture_;
    View* view_;
};

}  // namespace zirkota
