/*
 * Keeps a virtual clock and a due time; setters restart the countdown through Restart, and
 * AdvanceTo delivers ticks.
 */
#include "run/ManualTimer.h"

#include <utility>

namespace zirkota {

void ManualTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void ManualTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

void ManualTimer::SetOnTimer(std::function<void()> onTimer) {
    onTimer_ = std::move(onTimer);
    Restart();
}

// Stops first, so a failed start throws with the timer stopped and the setter's new value already
// stored.
void ManualTimer::Restart() {
    running_ = false;
    if (!enabled_ || interval_ == 0 || !onTimer_) return;
    if (failStart_) throw TimerUnavailableError();
    running_ = true;
    due_ = now_ + interval_;
}

std::optional<ManualTimer::Millis> ManualTimer::NextTickAt() const {
    if (!running_) return std::nullopt;
    return due_;
}

void ManualTimer::AdvanceTo(Millis time) {
    if (time > now_) now_ = time;
    if (delivering_) return;
    while (running_ && due_ <= now_) {
        tickTimes_.push_back(now_);
        // Set before the callback runs, so a restart made inside the callback has the last word on
        // the due time.
        due_ = now_ + interval_;
        // Clears the flag even when the callback throws; otherwise no later tick could be
        // delivered.
        struct Delivering {
            bool& flag;
            ~Delivering() { flag = false; }
        } delivering{delivering_};
        delivering_ = true;
        // A copy, so that the handler may replace the callback while it runs.
        const std::function<void()> onTimer = onTimer_;
        onTimer();
    }
}

bool ManualTimer::StepToNextTick() {
    if (!running_ || delivering_) return false;
    const std::size_t delivered = tickTimes_.size();
    AdvanceTo(due_);
    return tickTimes_.size() > delivered;
}

}  // namespace zirkota
