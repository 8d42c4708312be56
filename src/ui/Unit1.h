#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "canvas/FrameRecorder.h"
#include "form/FormDescription.h"
#include "form/Scene.h"
#include "model/MechanismState.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"
#include "ui/PaintBox.h"
#include "ui/StatusStrip.h"

class QScrollArea;

namespace zirkota {

class ExploreStrip;
class ValueAnnouncer;
class LessonBar;
class PictureMenu;

// The program's one window: the drawing area with its frame on the left, the
// two groups of entries, the three buttons and the speed track bar on the
// right, made from the form's description (FormDescription.h). The controls
// lie on a fixed client surface of 873 x 561 pixels inside a scrolling view,
// with the strip of lines (StatusStrip) below it, so a smaller window shows
// scroll bars and a larger one more white background. Behaviour lives in the
// form's scene: typing and the five handlers go to it, the window shows what
// it sets, and it asks for the boxes.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = form::kClientWidth;
    static constexpr int kClientHeight = form::kClientHeight;
    static constexpr int kLeft = 65;
    static constexpr int kTop = 105;
    // The strip of lines below the client area (form::kStatusStrip) makes
    // the surface and the window taller than the classic 561 and 595.
    static constexpr int kSurfaceHeight =
        form::kStatusStrip.place.top + form::kStatusStrip.place.height;
    static constexpr int kOuterWidth = 887;
    static constexpr int kOuterHeight = 595 + kSurfaceHeight - kClientHeight;

    // Boxes go to `presenter` when one is given, otherwise to real ones: inside
    // the window under Wayland, message boxes of their own elsewhere.
    explicit TForm1(MessagePresenter* presenter = nullptr);
    ~TForm1() override;

    TBevel* Bevel1;
    TPaintBox* PaintBox1;
    TButton* Button1;  // GO
    TButton* Button2;  // STOP
    TButton* Button3;  // REFRESH
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit1;  // v
    TEdit* Edit2;  // w
    TEdit* Edit3;  // i
    TGroupBox* GroupBox2;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TEdit* Edit4;  // l1
    TEdit* Edit5;  // l2
    TEdit* Edit6;  // lambda
    TTimer* Timer1;
    TTrackBar* TrackBar1;
    TLabel* Label7;
    StatusStrip* Strip;  // the lines under the picture, outside the classic form

    void FormActivate();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Timer1Timer();
    // The strip's lines as the shell has them now: after every handler, and
    // after a step while paused.
    void ShowLines();

    // The constructions shown over the picture; the screen shows a change at once.
    void SetViewOptions(ViewOptions options);
    ViewOptions Options() const { return shell_->Options(); }
    // How the drawing area shows the picture; the screen shows a change at once.
    void SetPictureStyle(form::PictureStyle style);
    form::PictureStyle PictureStyle() const;
    // With the run paused, the frame after (+1) or before (-1) the one on the
    // screen, shown at once; false when there is none to go to.
    bool StepFrame(int direction);
    // The entries' texts, as if typed.
    void PutEntries(const AcceptedEntries& entries);
    // A curve shown afresh: the run stopped and rewound, the entries put in
    // and GO pressed, as a user would click them.
    void ShowCurve(const AcceptedEntries& entries);

    // Exploring (PictureDrag, EntryUndoKeys): the handle of the frame on the
    // screen under a point of the picture; a drag of it, each move shown at
    // once with the entries, the displays and the lines; the entries' undo
    // and redo. See form::Scene.
    std::optional<form::DragHandle> HandleAt(form::PicturePoint point) const;
    bool BeginDrag(form::DragHandle handle);
    void DragTo(form::PicturePoint point);
    void EndDrag();
    bool NudgeHandle(form::DragHandle handle, int steps);
    bool StepRatio(int direction, std::int32_t maxDenominator = form::kRatioDenominators);
    // The explore strip's changes (ExploreStrip): an entry's text explored
    // as a drag's move is, and a gesture that makes its changes one step.
    bool ExploreEntry(EntryField field, const std::string& text);
    // All four texts at once, as the family map's click sets them.
    bool ExploreEntries(const AcceptedEntries& entries);
    void BeginGesture();
    void EndGesture();

    // The explore strip under the lines, shown or hidden; the surface and
    // the window grow by its height while it is shown, and are the classic
    // ones again once it is hidden.
    void SetExploreStripShown(bool shown);
    bool ExploreStripShown() const;
    ExploreStrip* Explorer() const { return explore_; }
    bool UndoEntries();
    bool RedoEntries();

    QWidget* ClientArea() const { return client_; }
    const MechanismState& Mechanism() const { return shell_->Mechanism(); }
    RunState State() const { return shell_->State(); }
    // The scene the window shows: the last accepted curve and its file names.
    const form::Scene& Scene() const { return *shell_; }
    // The canvas calls of the frame on screen, none once the picture is cleared.
    const FrameRecorder& LastFrame() const { return shell_->LastFrame(); }
    // The run's frame on the screen, none before the first and after REFRESH.
    std::optional<RunControl::ShownFrame> Shown() const { return shell_->Shown(); }
    MessagePresenter& Presenter() const { return *presenter_; }
    PictureMenu* Menu() const { return menu_; }
    LessonBar* Lessons() const { return lessons_; }
    // The entry that holds `field`'s text (Edit1, Edit2, Edit4, Edit5).
    TEdit* EntryEdit(EntryField field) const;

  signals:
    // Raised the first time the window becomes the active one.
    void OnActivate();
    // GO accepted the entries and the run goes on.
    void GoAccepted();
    // A drag ended, or undo or redo changed the entries: the accepted curve
    // is new.
    void CurveExplored();
    // The view options were set (SetViewOptions).
    void ViewOptionsChanged();
    // The picture style was set (SetPictureStyle).
    void PictureStyleChanged();
    // The explore strip was shown or hidden (SetExploreStripShown).
    void ExploreStripChanged();

  protected:
    bool event(QEvent* event) override;
    // Closing while a GIF is saved asks first.
    void closeEvent(QCloseEvent* event) override;

  private:
    class Ports;

    void MakeControls();
    template <class Control>
    void Take(Control*& member, form::Role role) const;
    void FitOuterSize();
    static int ExploreStripHeight();
    void FocusGo();
    void ShowExplored();

    std::unique_ptr<MessagePresenter> ownPresenter_;
    MessagePresenter* presenter_;
    QScrollArea* scroller_;
    QWidget* surface_;
    QWidget* client_;
    ExploreStrip* explore_ = nullptr;
    ValueAnnouncer* announcer_ = nullptr;
    std::unique_ptr<Ports> ports_;
    std::unique_ptr<form::Scene> shell_;
    std::array<QWidget*, form::kControls.size()> controls_{};  // in the description's order
    PictureMenu* menu_ = nullptr;
    LessonBar* lessons_ = nullptr;
    bool activated_ = false;
};

}  // namespace zirkota
