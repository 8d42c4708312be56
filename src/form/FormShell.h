#pragma once

#include <optional>
#include <string>

#include "form/AcceptedEntries.h"
#include "form/FormDescription.h"
#include "model/MechanismState.h"
#include "model/ViewOverlay.h"
#include "run/RunControl.h"
#include "run/RunPorts.h"

namespace zirkota::form {

// What the shell asks of its front-end beyond run control's ports.
class FormPort {
  public:
    virtual ~FormPort() = default;
    // The error box: `title` as its caption, `text` as its message.
    virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;
    // The lines under the picture have changed in the middle of a handler,
    // before a box opens: a front-end whose boxes open at once shows them
    // now, so that the window around the box stays as it is.
    virtual void ShowLines() {}
};

// The form's behaviour apart from any toolkit, shared by the window and the
// page: it owns the state and run control, runs each handler after the first
// activation, turns an error that ends a handler into the error box, and keeps
// the entry texts of the last accepted GO. A front-end provides the ports and
// forwards its events here.
class FormShell {
  public:
    // `ports` are the front-end's controls; `programTitle` heads the error box.
    FormShell(RunPorts ports, FormPort& port,
              std::string programTitle = std::string(kProgramTitle));
    FormShell(const FormShell&) = delete;
    FormShell& operator=(const FormShell&) = delete;

    void Activate();
    // True when GO accepted the entries and the run goes on.
    bool Go();
    void Stop();
    void Refresh();
    void Tick();
    // A frame forward (+1) or back (-1) while the run is paused; true when
    // one was drawn (see RunControl::Step).
    bool Step(int direction);

    // The constructions shown over the picture: drawn onto `surface` for the
    // frame on the screen after every tick and step, cleared by REFRESH,
    // redrawn at once when the options change. The front-end shows the
    // surface's changes after each handler as it does the picture's.
    void AttachOverlay(OverlaySurface& surface);
    void SetViewOptions(ViewOptions options);
    ViewOptions Options() const { return options_; }

    const MechanismState& Mechanism() const { return state_; }
    RunState State() const { return run_.State(); }
    std::optional<RunControl::ShownFrame> Shown() const { return run_.Shown(); }
    // The entry texts as the last accepted GO read them; none before the first.
    const std::optional<AcceptedEntries>& Accepted() const { return accepted_; }

    // The lines under the picture. What the last GO did, in words
    // (GoReport.h); empty before the first GO and when it has nothing to say.
    const std::string& GoLine() const { return goLine_; }
    // The readouts of the frame on the screen at the speed bar's setting
    // (Readouts.h); empty with nothing on the screen.
    std::string ReadoutLine() const;

  private:
    void Dispatch(void (RunControl::*handler)());
    template <typename Handler>
    void Guarded(Handler&& handler);
    template <typename Handler, typename BeforeBox>
    void Guarded(Handler&& handler, BeforeBox&& beforeBox);
    void SetGoLine(std::string line);

    MechanismState state_;
    RunControl run_;
    const EntryForm& entries_;
    const SpeedControl& speed_;
    FormPort& port_;
    std::string programTitle_;
    std::optional<AcceptedEntries> accepted_;
    void RedrawOverlay();
    OverlaySurface* overlay_ = nullptr;
    ViewOptions options_;
    bool overlayDrawn_ = false;  // something may be on the layer
    std::string goLine_;
};

}  // namespace zirkota::form
