#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

    // The run's frame on the screen: its number (0 to 300) and the crank
    // angle it was drawn at. None before the first frame and after REFRESH.
    struct ShownFrame {
        std::int32_t number;
        double phi;
    };
    std::optional<ShownFrame> Shown() const;

    // With the timer stopped, draws the frame after (+1) or before (-1) the
    // one on the screen, as the ticks drew it, so a class can walk through a
    // cusp; GO then resumes from there. False, drawing nothing, while the run
    // goes on, with nothing on the screen, before frame 0 or after the last.
    bool Step(int direction);

    // After the curve changed outside GO (a drag, undo): the frame on the
    // screen drawn again with the state's curve, at the angle that frame has
    // in a run of this curve from angle 0, exactly as GO and the ticks would
    // have drawn it. The angles of the frames drawn so far and the next
    // one's follow the curve's step; the count, the timer and the buttons
    // stay, so a running run goes on and a paused one stays at its frame.
    // False, drawing nothing, with nothing on the screen.
    bool Redraw();

    // Derived from the enabled flags, phi and frameCount. A STOP before the
    // first tick of a fresh run leaves phi and frameCount at 0; that pause
    // behaves exactly like a finished run and is reported as Finished.
    RunState State() const;

    // The path curve's pixels the frames draw, kept for the state's curve:
    // the growing trace draws through them rather than trace them again.
    PathCache& Paths() { return path_; }

  private:
    MechanismState& state_;
    RunPorts ports_;
    bool activated_ = false;
    PathCache path_;  // the curve is traced again only when the geometry changes
    // The crank angle of each frame of this run drawn so far, by number: a
    // step back draws the previous frame at the very angle it had.
    std::vector<double> drawnPhis_;
};

}  // namespace zirkota
