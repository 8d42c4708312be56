#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

#include "model/Expected.h"
#include "model/MechanismState.h"

class QAction;
class QMenu;
class QPoint;
class QProgressDialog;
class QTimer;

namespace zirkota {

class GifJob;
class HelpWindow;
class WriteJob;
class ShowMenu;
class PlotsWindow;
class TForm1;

// The menu of the drawing area: a right click on the picture opens it, and
// the menu key or Shift+F10 from anywhere in the window (the menu key in an
// entry still opens the entry's own menu). Its entries also have shortcuts
// that no entry uses for itself. The picture goes to the clipboard or to a
// PNG or SVG file; the path, the run as a GIF, the curve's facts and its
// kinematics (plots, table) are those of the last accepted GO, and wait for
// the first one. "Smooth picture" chooses how the drawing area shows the
// picture, "Show" the constructions drawn over it.
class PictureMenu final : public QObject {
    Q_OBJECT
  public:
    explicit PictureMenu(TForm1& form);
    ~PictureMenu() override;

    QMenu* Menu() const { return menu_; }
    ShowMenu* Show() const { return showMenu_; }

    void CopyPicture();
    void SavePicture();
    void SavePathSvg();
    void SaveRunGif();
    void ShowCurveFacts();
    void ShowCurveFamily();
    void ShowDesignPanel();
    void ShowKinematicsPlots();
    void SaveKinematicsCsv();
    void SaveConstructionFigure();
    void ChooseSmoothPicture();
    void ChooseExploreStrip();
    void OpenLesson();
    void NextCurve();
    void PreviousCurve();
    void CopyCommandLine();
    void ShowHelp();
    // A GIF is being saved and has not been cancelled.
    bool SavingGif() const;
    // Closing while a GIF is saved: asks whether to stop the save and quit.
    // Yes stops it, leaving nothing behind, and returns true; No returns
    // false, and both go on.
    bool AgreeToCloseDuringGif();
    // Next and Previous curve are offered once a lesson is open.
    void ShowLessonSteps();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Accept();
    void OpenFromKeyboard(bool menuKey);
    void OpenAt(const QPoint& globalPosition);
    void PollGif();
    // Writes the file on a thread of its own; EndSave once it is written.
    void StartWrite(const std::string& path, std::string contents);
    void PollWrites();
    void EndGif();
    QString PictureName() const;
    // The last accepted curve as the commands take it, through GO again as
    // zirkota-render does; none before the first accepted GO, or with the
    // reason reported when GO now fails.
    std::optional<MechanismState> AcceptedCurve();
    void ReportFailure(const std::string& failure);
    void EndSave(const std::string& path, const std::string& failure);
    void EndSave(const std::string& path, const Status& status);
    void FollowAcceptedCurve();
    void ShowPictureStyle();
    void ShowExploreStrip();

    TForm1& form_;
    QMenu* menu_;
    QAction* runGif_ = nullptr;
    QAction* smooth_ = nullptr;          // checked in the smooth picture
    QAction* explore_ = nullptr;         // checked while the explore strip is shown
    std::vector<QAction*> afterGo_;      // the commands that wait for an accepted GO
    std::vector<QAction*> lessonSteps_;  // Next and Previous curve
    std::unique_ptr<GifJob> gif_;
    QPointer<QProgressDialog> progress_;
    QTimer* gifPoll_;
    std::vector<std::unique_ptr<WriteJob>> writes_;  // files being written
    QTimer* writePoll_;
    ShowMenu* showMenu_ = nullptr;
    QPointer<PlotsWindow> plots_;  // while open
    QPointer<HelpWindow> help_;    // while open
    QPointer<QWidget> family_;     // while open
    QPointer<QWidget> design_;     // while open
};

}  // namespace zirkota
