#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "run/RunPorts.h"

namespace zirkota {

// A frame timer on a virtual clock in milliseconds, for tests and the headless
// renderer: nothing ticks until the owner moves the clock.
//
// It runs exactly while Enabled is true, Interval is not 0 and a callback is
// set. Setting Enabled or Interval to the value it has does nothing and a
// running countdown goes on; a different value stops the countdown and, if the
// timer is to run, starts it anew from the current time, so the next tick
// comes one full interval later.
//
// Moving the clock delivers the tick that has fallen due, as an idle event loop
// would after having been held up until then: at most one tick is pending, so a
// jump over several periods delivers one tick, and the next is due one interval
// after that delivery (late ticks are not made up). A tick is never delivered
// inside the callback: a callback that moves the clock only makes the next tick
// pending, and it is delivered once the callback has returned.
//
// With SetFailStart(true) every start fails as when the system has no timer
// left: the new Enabled or Interval value is kept, the timer stays stopped and
// the setter throws TimerUnavailableError. Switching it off lets the next
// change start the timer again.
class ManualTimer final : public FrameTimer {
  public:
    using Millis = std::uint64_t;

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }
    void SetInterval(std::uint32_t milliseconds) override;
    std::uint32_t Interval() const override { return interval_; }

    // The tick handler; setting it restarts the countdown like any change.
    void SetOnTimer(std::function<void()> onTimer);
    void SetFailStart(bool fail) { failStart_ = fail; }

    bool Running() const { return running_; }
    Millis Now() const { return now_; }
    // When the next tick falls due; empty while the timer is stopped.
    std::optional<Millis> NextTickAt() const;

    // Moves the clock forward (never back) and delivers a due tick.
    void AdvanceTo(Millis time);
    void Advance(Millis milliseconds) { AdvanceTo(now_ + milliseconds); }
    // Moves the clock to the next due tick and delivers it; false when the
    // timer is stopped (or when called from inside a tick).
    bool StepToNextTick();

    // The clock time of every tick delivered so far.
    const std::vector<Millis>& TickTimes() const { return tickTimes_; }

  private:
    void Restart();

    bool enabled_ = false;
    std::uint32_t interval_ = 100;
    std::function<void()> onTimer_;
    bool failStart_ = false;
    bool running_ = false;
    bool delivering_ = false;
    Millis now_ = 0;
    Millis due_ = 0;
    std::vector<Millis> tickTimes_;
};

}  // namespace zirkota
