#pragma once

#include <array>
#include <optional>
#include <string>

#include "canvas/FrameRecorder.h"
#include "form/AcceptedEntries.h"
#include "form/DragHandles.h"
#include "form/EntryHistory.h"
#include "form/FormDescription.h"
#include "form/RatioSteps.h"
#include "model/Canvas.h"
#include "model/EntryForm.h"
#include "model/MechanismState.h"
#include "model/ViewOverlay.h"
#include "run/RunControl.h"
#include "run/RunPorts.h"

namespace zirkota::form {

// What the scene asks of its front-end beyond the controls' ports. Each call
// comes while a handler runs, so that the screen around a box that opens
// shows what the handler has done so far.
class FormPort {
  public:
    virtual ~FormPort() = default;
    // The error box: `title` as its caption, `text` as its message.
    virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;
    // The modal warning box; returns once it is closed.
    virtual void ShowWarning(const std::string& text) = 0;
    // A ratio display has a new text (Scene::DisplayText).
    virtual void ShowDisplay(DisplayField /*field*/, const std::string& /*text*/) {}
    // An entry has a new text set from outside the entry (a drag, undo):
    // the front-end shows it in the entry (Scene::Entry).
    virtual void ShowEntry(EntryField /*field*/, const std::string& /*text*/) {}
    // The lines under the picture have changed in the middle of a handler,
    // before a box opens: a front-end whose boxes open at once shows them
    // now, so that the window around the box stays as it is.
    virtual void ShowLines() {}
};

// The controls of a front-end that the scene drives: the three buttons, the
// timer, the speed bar, the whole-window repaint and the drawing area.
struct ScenePorts {
    Switch& go;                 // Button1
    Switch& stop;               // Button2
    Switch& refresh;            // Button3
    FrameTimer& timer;          // Timer1
    const SpeedControl& speed;  // TrackBar1
    WindowSurface& window;
    Canvas& picture;  // PaintBox1
};

// The last curve GO accepted: the entry texts it read and the state it left.
struct AcceptedGo {
    AcceptedEntries entries;
    MechanismState state;
};

// What a front-end shows, apart from any toolkit: the entry and display
// texts, the state, run control with the frame on the screen, the last
// accepted curve, the constructions chosen under Show and the lines under the
// picture. The window, the page and the renderer route their input here
// (typing, the five handlers, the step keys, the options) and paint what it
// gives: the picture's canvas calls go to `ScenePorts::picture`, the
// constructions' to the attached layer.
//
// The classic handlers run as the classic form runs them: a GO that refuses
// its entries still stores those it read before the refusal. What ZIRKOTA
// adds (the readouts, the steps, the constructions, the file names and the
// documents of the picture menu) shows the last accepted curve instead.
class Scene final : private EntryForm, private WindowSurface {
  public:
    // `programTitle` heads the error box.
    Scene(ScenePorts ports, FormPort& port, std::string programTitle = std::string(kProgramTitle));
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The entries, by field: what was typed into each, starting with the
    // description's texts. GO reads them.
    void SetEntryText(EntryField field, std::string text);
    const std::string& Entry(EntryField field) const { return entries_.Text(field); }
    // The ratio displays as GO set them last; empty before.
    const std::string& DisplayText(DisplayField field) const;

    void Activate();
    // True when GO accepted the entries and the run goes on.
    bool Go();
    void Stop();
    void Refresh();
    void Tick();
    // A frame forward (+1) or back (-1) while the run is paused; true when
    // one was drawn (see RunControl::Step).
    bool Step(int direction);

    // Exploring: entries set from outside GO (a drag, a control, undo). The
    // texts GO would accept go into the entries (the front-end is told by
    // ShowEntry) and the curve is applied at once as GO derives it, the
    // displays and the lines following; the run's angle, count, timer and
    // buttons stay as they are, and the frame on the screen is drawn again
    // with the new curve and its constructions (RunControl::Redraw), so
    // that it is what GO and the ticks would show at that frame. The new
    // curve is the accepted one. Texts GO would refuse (a zero length, a
    // bad number) change nothing and give false. Outside a gesture each
    // accepted change is one step of undo.
    bool Explore(EntryField field, std::string_view text);
    bool Explore(const AcceptedEntries& entries);
    // A gesture (a drag, a slider's sweep) makes its changes one step of
    // undo, recorded when it ends.
    void BeginGesture();
    void EndGesture();

    // The handle under a point of the picture, within `radius` pixels of its
    // marker in the frame on the screen; none with nothing on the screen.
    std::optional<DragHandle> HandleAt(PicturePoint point, std::int32_t radius) const;
    // Grabs a handle of the frame on the screen (false with none there) and
    // begins a gesture; DragTo sets its length from the pointer (HandleGrip),
    // true when the entry took a new text; EndDrag lets go.
    bool BeginDrag(DragHandle handle);
    bool DragTo(PicturePoint point);
    void EndDrag();
    std::optional<DragHandle> Dragged() const;
    // Moves a handle of the frame on the screen by `steps` of its snapped
    // length (StepAtScale at the picture's scale), one step of undo; a
    // length of zero is passed over. False with nothing on the screen,
    // during a drag, or where GO would refuse the length.
    bool Nudge(DragHandle handle, int steps);
    // Steps the ratio v/w of the accepted curve to its neighbour above (+1)
    // or below (-1) among the fractions with denominators up to
    // `maxDenominator` (FareyNeighbours), one step of undo; false where
    // Nudge would be.
    bool StepRatio(int direction, std::int32_t maxDenominator);

    // The entries' undo and redo over the accepted changes (an accepted GO,
    // a drag, an explored change): the texts of the step before or after,
    // explored as above. False when there is none.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    // The constructions shown over the picture: drawn onto `surface` for the
    // frame on the screen after every tick and step, cleared by REFRESH,
    // redrawn at once when the options change. The front-end shows the
    // surface's changes after each handler as it does the picture's.
    void AttachOverlay(OverlaySurface& surface);
    void SetViewOptions(ViewOptions options);
    ViewOptions Options() const { return options_; }

    // The state as the classic handlers leave it.
    const MechanismState& Mechanism() const { return state_; }
    RunState State() const { return run_.State(); }
    std::optional<RunControl::ShownFrame> Shown() const { return run_.Shown(); }
    // The canvas calls of the frame on the screen, numbered as the frame.
    const FrameRecorder& LastFrame() const { return recorder_; }
    // The last accepted curve; none before the first accepted GO.
    const std::optional<AcceptedGo>& Accepted() const { return accepted_; }
    // The state the frame on the screen is read from and its constructions
    // drawn with: the last accepted curve at the run's angle and count.
    const MechanismState& ShownState() const;
    // The name a file of the last accepted curve is first offered under:
    // "zirkota-v3-w1-l80-l20" and `ending`; `fallback` before the first.
    std::string CurveFileName(const std::string& ending, const std::string& fallback) const;

    // The lines under the picture. What the last GO did, in words
    // (GoReport.h); empty before the first GO and when it has nothing to say.
    const std::string& GoLine() const { return goLine_; }
    // The GO line told again in the language now in force, for a front-end
    // that switches languages while it runs: what the last GO or exploring
    // step told, of the entries and the state as they are.
    void RetellGoLine();
    // The readouts of the frame on the screen at the speed bar's setting
    // (Readouts.h), and why its constructions are left out where they are;
    // empty with nothing on the screen.
    std::string ReadoutLine() const;
    // Why the constructions of the frame on the screen are left out; empty
    // when they are drawn or none is chosen.
    std::string_view OverlayNote() const;

  private:
    // What run control reads and sets of the entries and the displays.
    std::string EntryText(EntryField field) const override { return Entry(field); }
    void SetDisplayText(DisplayField field, const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    // The front-end's repaint, after the kept frame is forgotten.
    void RepaintWindow() override;

    void Dispatch(void (RunControl::*handler)());
    template <typename Handler>
    void Guarded(Handler&& handler);
    template <typename Handler, typename BeforeBox>
    void Guarded(Handler&& handler, BeforeBox&& beforeBox);
    void SetGoLine(std::string line);
    void RedrawOverlay();
    bool ExploreTo(const AcceptedEntries& entries);

    FormPort& port_;
    WindowSurface& window_;
    const SpeedControl& speed_;
    FrameRecorder recorder_;
    MechanismState state_;
    RunControl run_;
    std::string programTitle_;
    AcceptedEntries entries_;
    std::array<std::string, 2> displays_;
    std::optional<AcceptedGo> accepted_;
    // A GO refused the entries since the last accepted one: the state holds
    // what it stored, no longer the accepted curve.
    bool refusedSince_ = false;
    mutable MechanismState shownState_;  // ShownState() after such a refusal
    OverlaySurface* overlay_ = nullptr;
    ViewOptions options_;
    bool overlayDrawn_ = false;  // something may be on the layer
    bool overlayFailed_ = false;
    std::string goLine_;
    std::optional<bool> goLineAccepted_;  // what the GO line last told, once told
    EntryHistory history_;
    int gestures_ = 0;  // open gestures: their changes wait for the last to end
    std::optional<HandleGrip> grip_;
};

}  // namespace zirkota::form
