#pragma once

#include <QWidget>

#include <memory>

#include "Controls.h"
#include "FrameRecorder.h"
#include "MechanismState.h"
#include "MessageBoxes.h"
#include "PaintBox.h"
#include "RunControl.h"

class QScrollArea;

namespace zirkota {

class PictureMenu;

// The program's one window: the drawing area with its frame on the left, the
// two groups of entries, the three buttons and the speed track bar on the
// right. The controls lie on a fixed client surface of 873 x 561 pixels inside
// a scrolling view, so a smaller window shows scroll bars and a larger one more
// white background. Behaviour lives in the run control; the five handlers
// forward to it and show the error box when an error ends one of them.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 873;
    static constexpr int kClientHeight = 561;
    static constexpr int kLeft = 65;
    static constexpr int kTop = 105;
    static constexpr int kOuterWidth = 887;
    static constexpr int kOuterHeight = 595;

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

    void FormActivate();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Timer1Timer();

    QWidget* ClientArea() const { return client_; }
    const MechanismState& Mechanism() const { return state_; }
    RunState State() const { return run_->State(); }
    // The canvas calls of the frame on screen, none once the picture is cleared.
    const FrameRecorder& LastFrame() const { return *recorder_; }
    MessagePresenter& Presenter() const { return *presenter_; }
    PictureMenu* Menu() const { return menu_; }

  signals:
    // Raised the first time the window becomes the active one.
    void OnActivate();
    // GO accepted the entries and the run goes on.
    void GoAccepted();

  protected:
    bool event(QEvent* event) override;

  private:
    class Ports;

    void Dispatch(void (RunControl::*handler)());
    void FitOuterSize();

    MechanismState state_;
    std::unique_ptr<MessagePresenter> ownPresenter_;
    MessagePresenter* presenter_;
    QScrollArea* scroller_;
    QWidget* client_;
    std::unique_ptr<Ports> ports_;
    std::unique_ptr<FrameRecorder> recorder_;
    std::unique_ptr<RunControl> run_;
    PictureMenu* menu_ = nullptr;
    bool activated_ = false;
};

// The window, set as soon as its construction begins.
extern TForm1* Form1;

}  // namespace zirkota
