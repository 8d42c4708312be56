#pragma once

#include "model/DrawingArea.h"
#include "model/FrameDrawing.h"
#include "model/MechanismState.h"
#include "run/RunPorts.h"

namespace zirkota {

enum class RunState { Ready, Running, Paused, Finished };

// The five handlers of the main window, sequenced against small ports so that
// every state change can be driven without a window. Errors (a
// FloatingPointError from GO, a TimerUnavailableError from the timer) end the
// handler at that point and reach the caller, which shows the error box.
class RunControl {
  public:
    RunControl(MechanismState& state, RunPorts ports);

    void Activate();  // the first call sets the pivot and run length; later calls do nothing
    void Go();        // GO
    void Stop();      // STOP
    void Refresh();   // REFRESH
    void Tick();      // one frame

    // Derived from the enabled flags, phi and frameCount. A STOP before the
    // first tick of a fresh run leaves phi and frameCount at 0; that pause
    // behaves exactly like a finished run and is reported as Finished.
    RunState State() const;

  private:
    MechanismState& state_;
    RunPorts ports_;
    bool activated_ = false;
    PathCache path_;  // the curve is traced again only when the geometry changes
};

}  // namespace zirkota
