#pragma once

#include "model/Canvas.h"
#include "model/EntryForm.h"
#include "model/MechanismState.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"
#include "run/RunControl.h"

namespace zirkota {

// The window without a window: start-up, GO and the timer's ticks run
// through run control exactly as the window drives them, drawing on `canvas`.
class HeadlessRun {
  public:
    HeadlessRun(EntryForm& entries, Canvas& canvas);

    // The first activation and GO. True when GO accepted the entries and the
    // run started; a FloatingPointError from GO reaches the caller.
    bool Go();
    // One tick of the running timer: erases, draws the frame and advances.
    // False, without drawing, once the run has ended (or never started).
    bool Tick();
    // True while the timer runs: from an accepted GO to the run's last frame.
    bool Running() const { return timer_.Enabled(); }
    // Moves the speed bar (0..20; 10, the middle, unless moved).
    void SetSpeed(int position) { speed_.MoveTo(position); }

    const MechanismState& State() const { return state_; }
    MechanismState& State() { return state_; }
    // The frame on the picture and the path pixels the frames draw, for the
    // constructions drawn over it as the screen draws them.
    std::optional<RunControl::ShownFrame> Shown() const { return run_.Shown(); }
    PathCache& Paths() { return run_.Paths(); }

  private:
    MechanismState state_;
    FlagSwitch go_{true}, stop_{false}, refresh_{false};
    ManualTimer timer_;
    FixedSpeed speed_;
    NoWindow window_;
    RunControl run_;
};

// The state as an accepted GO leaves it, for the outputs that need only the
// geometry. Empty when GO refuses the entries; a FloatingPointError from GO
// reaches the caller.
struct AcceptedState {
    bool accepted = false;
    MechanismState state;
};
AcceptedState ApplyEntryTexts(EntryForm& entries);

}  // namespace zirkota
