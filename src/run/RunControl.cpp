#include "run/RunControl.h"

#include "arithmetic/ExtendedMath.h"
#include "model/ApplyEntries.h"
#include "model/FrameDrawing.h"
#include "run/SpeedBar.h"

namespace zirkota {

RunControl::RunControl(MechanismState& state, RunPorts ports) : state_(state), ports_(ports) {}

void RunControl::Activate() {
    // The window's first activation only: coming back to an active window
    // (another application, a closed warning box) must not rewind a paused run.
    if (activated_) return;
    activated_ = true;
    state_.phi = 0;
    state_.centerX = kPivotX;
    state_.centerY = kPivotY;
    state_.framesPerRun = kFramesPerRun;
}

void RunControl::Go() {
    // phi and frameCount stay: after STOP this resumes the paused run with the
    // geometry of the entries as they stand now.
    if (!ApplyEntries(state_, ports_.entries)) return;
    ports_.go.SetEnabled(false);
    ports_.stop.SetEnabled(true);
    ports_.refresh.SetEnabled(false);
    ports_.timer.SetEnabled(true);
}

void RunControl::Stop() {
    ports_.timer.SetEnabled(false);
    ports_.go.SetEnabled(true);
    ports_.stop.SetEnabled(false);
    ports_.refresh.SetEnabled(true);
}

void RunControl::Refresh() {
    ports_.window.RepaintWindow();
    ports_.refresh.SetEnabled(false);
    state_.phi = 0;
    state_.frameCount = 0;
    drawnPhis_.clear();
}

void RunControl::Tick() {
    EraseFrame(state_, ports_.canvas);
    if (state_.frameCount == 0) drawnPhis_.clear();  // a new run
    // Taken anew on every tick; an unchanged value leaves the countdown alone.
    ports_.timer.SetInterval(FrameIntervalAt(ports_.speed.Position()));
    try {
        drawnPhis_.push_back(state_.phi);
        DrawFrame(state_, ports_.canvas, path_);
        // Each step is added to the stored angle, so after a pause with new
        // entries phi is the sum of the steps in force at each frame.
        state_.phi = StoreDouble(static_cast<Extended>(state_.phi) + state_.phiStep);
    } catch (const FloatingPointError&) {
        // Entries whose path overflows a double fail again at every tick, and
        // each failure opens its own error box while the timer goes on: the
        // run pauses instead, as STOP would, with angle and count kept.
        drawnPhis_.pop_back();
        Stop();
        throw;
    }
    state_.frameCount += 1;
    if (state_.frameCount > state_.framesPerRun) {
        // The run has drawn its last frame, which stays on the screen.
        ports_.timer.SetEnabled(false);
        state_.frameCount = 0;
        state_.phi = 0;
        ports_.stop.SetEnabled(false);
        ports_.go.SetEnabled(true);
        ports_.refresh.SetEnabled(true);
    }
}

std::optional<RunControl::ShownFrame> RunControl::Shown() const {
    if (drawnPhis_.empty()) return std::nullopt;
    return ShownFrame{static_cast<std::int32_t>(drawnPhis_.size() - 1), drawnPhis_.back()};
}

bool RunControl::Step(int direction) {
    if (ports_.timer.Enabled() || drawnPhis_.empty()) return false;
    if (direction > 0) {
        // After the last frame the run is over: GO starts the next one.
        if (State() != RunState::Paused) return false;
        Tick();
        return true;
    }
    if (drawnPhis_.size() < 2) return false;
    drawnPhis_.pop_back();
    const double previous = drawnPhis_.back();
    drawnPhis_.pop_back();
    state_.phi = previous;
    state_.frameCount = static_cast<std::int32_t>(drawnPhis_.size());
    Tick();
    return true;
}

bool RunControl::Redraw() {
    if (drawnPhis_.empty()) return false;
    // Every frame of a run is one more step from angle 0, as Tick adds them.
    double phi = 0;
    for (double& drawn : drawnPhis_) {
        drawn = phi;
        phi = StoreDouble(static_cast<Extended>(phi) + state_.phiStep);
    }
    // After the last frame the run is over and the next one starts at 0.
    const double next = state_.frameCount == 0 ? 0 : phi;
    state_.phi = drawnPhis_.back();
    try {
        EraseFrame(state_, ports_.canvas);
        DrawFrame(state_, ports_.canvas, path_);
    } catch (const FloatingPointError&) {
        state_.phi = next;
        throw;
    }
    state_.phi = next;
    return true;
}

RunState RunControl::State() const {
    if (ports_.timer.Enabled()) return RunState::Running;
    if (!ports_.refresh.Enabled()) return RunState::Ready;
    // A STOP before the first tick of a fresh run leaves angle and count at 0:
    // such a pause cannot be told from a finished run, and behaves like one.
    if (state_.phi == 0 && state_.frameCount == 0) return RunState::Finished;
    return RunState::Paused;
}

}  // namespace zirkota
