/*
 * Drives the run control through its buttons, entries and timer ticks without a real window, and
 * checks the angles drawn, the tick times and the button states. Rig joins a RunControl to a
 * hand-stepped timer and to fakes that record what the control asks of them. A tick goes from the
 * timer's callback into Tick, which draws on the canvas and then moves the shared MechanismState
 * on. Expected angles are built by the same repeated, rounded addition as in the run, so they are
 * compared exactly, with no tolerance.
 */
#include "run/RunControl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "model/ApplyEntries.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"

namespace zirkota {
namespace {

using Millis = ManualTimer::Millis;

// Tells frames apart by their pens: the erase disc is the only white one, and
// a frame takes the blue pen once, for its path curve. There it notes the crank
// angle the frame is drawn at.
class FrameCanvas final : public Canvas {
  public:
    explicit FrameCanvas(const MechanismState& state) : state_(state) {}
    void SetPenColor(PenColor color) override {
        if (color == PenColor::White) {
            // Counted apart from the blue pen, so a tick that breaks off between erasing and
            // drawing shows up as one more erase without a new angle.
            ++erased;
            framePainted = false;
        }
        if (color == PenColor::Blue) {
            drawnPhi.push_back(state_.phi);
            framePainted = true;
        }
    }
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}

    int erased = 0;
    std::vector<double> drawnPhi;
    bool framePainted = false;  // a frame is on the surface

  private:
    // A reference, so that the blue pen reads the angle as it stands at that moment; a copy would
    // stay at the starting angle.
    const MechanismState& state_;
};

class FakeWindow final : public WindowSurface {
  public:
    explicit FakeWindow(FrameCanvas& canvas) : canvas_(canvas) {}
    void RepaintWindow() override {
        ++repaints;
        // A repaint is taken to wipe the frame, which lets a test see that nothing is left after
        // REFRESH.
        canvas_.framePainted = false;
    }
    int repaints = 0;

  private:
    FrameCanvas& canvas_;
};

class FakeEntries final : public EntryForm {
  public:
    // at() throws std::out_of_range for a field that is not in the map, so a missing entry cannot
    // pass for an empty one.
    std::string EntryText(EntryField field) const override { return texts.at(field); }
    void SetDisplayText(DisplayField field, const std::string& text) override {
        displays[field] = text;
    }
    void ShowWarning(const std::string& text) override { warnings.push_back(text); }

    // Entries that GO accepts. Tests overwrite single fields before a GO, which reads the texts
    // anew each time.
    std::map<EntryField, std::string> texts = {
        {EntryField::V, "3"}, {EntryField::W, "1"}, {EntryField::L1, "80"}, {EntryField::L2, "20"}};
    std::map<DisplayField, std::string> displays;
    std::vector<std::string> warnings;
};

// The window as the handlers see it, activated, with the timer's clock at 0.
struct Rig {
    Rig() {
        timer.SetOnTimer([this] { control.Tick(); });
        control.Activate();
    }
    // The timer's callback captures this, and canvas and window hold references to sibling
    // members, so a copy would go on acting on the original.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // A failed ASSERT_TRUE leaves only this helper, not the calling test, which then goes on with
    // too few ticks.
    void Ticks(int count) {
        for (int k = 0; k < count; ++k) ASSERT_TRUE(timer.StepToNextTick()) << "tick " << k;
    }
    int Frames() const { return static_cast<int>(canvas.drawnPhi.size()); }

    // Members are built in the order of declaration: canvas takes state, window takes canvas and
    // control takes all the others, so each must stay below what it is built from.
    MechanismState state;
    FlagSwitch go{true};
    FlagSwitch stop{false};
    FlagSwitch refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    FrameCanvas canvas{state};
    FakeWindow window{canvas};
    FakeEntries entries;
    RunControl control{state, RunPorts{go, stop, refresh, timer, speed, window, entries, canvas}};
};

// One turn spread over the 300 steps between the 301 frames of a run; at w = 2 a run makes two
// turns.
const double kStepW1 = StoreDouble(kTwoPi / 300);      // w = 1
const double kStepW2 = StoreDouble(2 * kTwoPi / 300);  // w = 2

// The angles of `count` frames from `start` on: each one the previous angle
// plus the step, stored as a double.
std::vector<double> SummedAngles(double start, double step, int count) {
    std::vector<double> angles;
    double angle = start;
    for (int k = 0; k < count; ++k) {
        angles.push_back(angle);
        // The sum is formed in Extended and rounded to double at every step, so the rounding
        // errors build up as they do in the run. Rounding only at the end would give other last
        // bits.
        angle = StoreDouble(static_cast<Extended>(angle) + step);
    }
    return angles;
}

// Compares the buttons with the timer's Enabled, not with Running: after a failed start the timer
// is enabled without running, and the buttons still stand as in a run. REFRESH is only barred
// while the timer is enabled, since in Ready it is off as well.
void ExpectInvariants(const Rig& r, const std::string& where) {
    EXPECT_EQ(r.stop.Enabled(), r.timer.Enabled()) << where;
    EXPECT_EQ(r.go.Enabled(), !r.timer.Enabled()) << where;
    EXPECT_FALSE(r.refresh.Enabled() && r.timer.Enabled()) << where;
    EXPECT_GE(r.state.frameCount, 0) << where;
    EXPECT_LE(r.state.frameCount, kFramesPerRun) << where;
}

// The caller passes the REFRESH state because it is what tells the idle states apart here: off in
// Ready, on in Paused and Finished.
void ExpectIdleButtons(const Rig& r, bool refreshEnabled) {
    EXPECT_TRUE(r.go.Enabled());
    EXPECT_FALSE(r.stop.Enabled());
    EXPECT_EQ(r.refresh.Enabled(), refreshEnabled);
    EXPECT_FALSE(r.timer.Enabled());
    EXPECT_FALSE(r.timer.Running());
}

TEST(RunControl, ActivationSetsPivotAndRunLength) {
    Rig r;
    EXPECT_EQ(r.state.centerX, 315);
    EXPECT_EQ(r.state.centerY, 277);
    EXPECT_EQ(r.state.framesPerRun, 300);
    EXPECT_EQ(r.state.phi, 0.0);
    EXPECT_EQ(r.state.frameCount, 0);
    EXPECT_EQ(r.control.State(), RunState::Ready);
    ExpectIdleButtons(r, false);
    EXPECT_EQ(r.canvas.erased, 0);
    EXPECT_EQ(r.Frames(), 0);
}

enum class Event { GoAccepted, GoRejected, Stop, Refresh, Tick };

struct Transition {
    const char* name;
    int framesBefore;  // -1: Ready; 0..300 with `stop`: a run that far; 301: finished
    bool stopped;
    Event event;
    RunState before;
    RunState after;
};

void Reach(Rig& r, const Transition& t) {
    if (t.framesBefore < 0) return;
    r.control.Go();
    // After n ticks n frames are drawn and the count is n. At 300 the run therefore still goes on,
    // and the 301st tick draws the last frame and finishes it.
    r.Ticks(t.framesBefore);
    if (t.stopped) r.control.Stop();
}

void Apply(Rig& r, Event event) {
    switch (event) {
        case Event::GoAccepted:
            r.control.Go();
            break;
        case Event::GoRejected:
            // A w of 0 makes GO show a warning and return without starting the timer; the other
            // entries stay valid, so the warning can only concern w.
            r.entries.texts[EntryField::W] = "0";
            r.control.Go();
            break;
        case Event::Stop:
            r.control.Stop();
            break;
        case Event::Refresh:
            r.control.Refresh();
            break;
        case Event::Tick:
            ASSERT_TRUE(r.timer.StepToNextTick());
            break;
    }
}

// Every state with every event its enabled controls allow, and nothing else.
TEST(RunControl, TransitionTable) {
    const Transition table[] = {
        {"ready, GO", -1, false, Event::GoAccepted, RunState::Ready, RunState::Running},
        {"ready, GO rejected", -1, false, Event::GoRejected, RunState::Ready, RunState::Ready},
        {"running, STOP", 5, false, Event::Stop, RunState::Running, RunState::Paused},
        {"running, tick", 5, false, Event::Tick, RunState::Running, RunState::Running},
        {"running, last tick", 300, false, Event::Tick, RunState::Running, RunState::Finished},
        {"paused, GO", 5, true, Event::GoAccepted, RunState::Paused, RunState::Running},
        {"paused, GO rejected", 5, true, Event::GoRejected, RunState::Paused, RunState::Paused},
        {"paused, REFRESH", 5, true, Event::Refresh, RunState::Paused, RunState::Ready},
        {"finished, GO", 301, false, Event::GoAccepted, RunState::Finished, RunState::Running},
        {"finished, GO rejected", 301, false, Event::GoRejected, RunState::Finished,
         RunState::Finished},
        {"finished, REFRESH", 301, false, Event::Refresh, RunState::Finished, RunState::Ready},
    };
    for (const Transition& t : table) {
        SCOPED_TRACE(t.name);
        Rig r;
        Reach(r, t);
        ASSERT_EQ(r.control.State(), t.before);
        ExpectInvariants(r, "before");
        const bool running = t.before == RunState::Running;
        const bool idleAfterRun = t.before == RunState::Paused || t.before == RunState::Finished;
        EXPECT_EQ(r.go.Enabled(), !running);
        EXPECT_EQ(r.stop.Enabled(), running);
        EXPECT_EQ(r.refresh.Enabled(), idleAfterRun);
        EXPECT_EQ(r.timer.Running(), running);

        const double phi = r.state.phi;
        const std::int32_t count = r.state.frameCount;
        const int frames = r.Frames();
        const std::uint32_t interval = r.timer.Interval();
        Apply(r, t.event);

        EXPECT_EQ(r.control.State(), t.after);
        ExpectInvariants(r, "after");
        EXPECT_EQ(r.window.repaints, t.event == Event::Refresh ? 1 : 0);
        EXPECT_EQ(r.Frames(), frames + (t.event == Event::Tick ? 1 : 0));
        switch (t.event) {
            case Event::GoAccepted:
                // GO starts a full countdown of the interval already stored: 100 from Ready, 120
                // once a tick has set it. What was left of the countdown at STOP is not resumed.
                EXPECT_EQ(r.timer.NextTickAt(), r.timer.Now() + interval);
                [[fallthrough]];
            case Event::GoRejected:
            case Event::Stop:
                // Shared by GO and STOP, since neither moves the run. From Paused after 5 frames
                // the count stays 5; from Finished it is 0 already, because the last tick cleared
                // it.
                EXPECT_EQ(r.state.phi, phi);
                EXPECT_EQ(r.state.frameCount, count);
                break;
            case Event::Refresh:
                EXPECT_EQ(r.state.phi, 0.0);
                EXPECT_EQ(r.state.frameCount, 0);
                EXPECT_FALSE(r.canvas.framePainted);
                break;
            case Event::Tick:
                // The tick draws at the angle it finds and adds the step afterwards, so between
                // ticks phi belongs to the frame still to come, not to the one on the screen.
                EXPECT_EQ(r.canvas.drawnPhi.back(), phi);
                if (t.after == RunState::Finished) {
                    EXPECT_EQ(r.state.phi, 0.0);
                    // The last tick finds the count at 300 and clears it instead of storing 301,
                    // which keeps it within the range ExpectInvariants checks.
                    EXPECT_EQ(r.state.frameCount, 0);
                } else {
                    EXPECT_EQ(r.state.phi, StoreDouble(static_cast<Extended>(phi) + kStepW1));
                    EXPECT_EQ(r.state.frameCount, count + 1);
                }
                break;
        }
        if (t.event == Event::GoRejected) {
            EXPECT_EQ(r.entries.warnings, std::vector<std::string>{kWMessage});
        }
    }
}

TEST(RunControl, AFullRunDraws301FramesAtTheSummedAnglesAndKeepsTheLast) {
    Rig r;
    r.control.Go();
    int ticks = 0;
    // The loop ends when no tick is pending, that is, once the last tick has switched the timer
    // off. The limit of 301 stops the test if the run fails to end.
    while (r.timer.StepToNextTick()) {
        ++ticks;
        ExpectInvariants(r, "tick " + std::to_string(ticks));
        ASSERT_LE(ticks, 301);
    }
    EXPECT_EQ(ticks, 301);
    EXPECT_EQ(r.canvas.erased, 301);

    // First tick 100 ms after GO (the stored interval), then 120 ms apart.
    std::vector<Millis> times;
    // The first tick comes at 100, the second at 220 and the last at 100 + 120 * 300 = 36100.
    for (int k = 0; k < 301; ++k) times.push_back(100 + 120 * static_cast<Millis>(k));
    EXPECT_EQ(r.timer.TickTimes(), times);

    const std::vector<double> angles = SummedAngles(0, kStepW1, 301);
    EXPECT_EQ(r.canvas.drawnPhi, angles);
    // The summed angles are not all the multiples k * step, so the comparison
    // above tells the two apart.
    int differing = 0;
    for (int k = 0; k < 301; ++k) {
        if (angles[k] != StoreDouble(k * static_cast<Extended>(kStepW1))) ++differing;
    }
    EXPECT_GT(differing, 0);

    ExpectIdleButtons(r, true);
    EXPECT_EQ(r.state.phi, 0.0);
    EXPECT_EQ(r.state.frameCount, 0);
    EXPECT_EQ(r.control.State(), RunState::Finished);
    // The state is rewound to 0 but the window is not repainted, so the last frame stays visible
    // until REFRESH.
    EXPECT_EQ(r.window.repaints, 0);
    EXPECT_TRUE(r.canvas.framePainted);
}

TEST(RunControl, StopKeepsTheAngleAndGoResumesWithTheEntriesAsTheyStand) {
    struct Case {
        int stopAfter;
        const char* w;
        // Applies from GO on, without touching the angle reached. Stopped after 100 frames, frame
        // 100 is still drawn at 100 steps of w = 1, and the doubled step first shows in frame 101.
        double resumedStep;
    };
    const Case cases[] = {
        {1, "1", kStepW1}, {150, "1", kStepW1}, {300, "1", kStepW1}, {100, "2", kStepW2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stopAfter) + " frames, then w = " + c.w);
        Rig r;
        r.control.Go();
        r.Ticks(c.stopAfter);
        r.control.Stop();
        // One angle more than was drawn: the last is where the next frame will go, and that is
        // what phi holds during the pause.
        const std::vector<double> before = SummedAngles(0, kStepW1, c.stopAfter + 1);
        EXPECT_EQ(r.control.State(), RunState::Paused);
        EXPECT_EQ(r.state.phi, before.back());
        EXPECT_EQ(r.state.frameCount, c.stopAfter);
        r.timer.Advance(10000);
        EXPECT_EQ(r.Frames(), c.stopAfter);

        r.entries.texts[EntryField::W] = c.w;
        r.control.Go();
        while (r.timer.StepToNextTick()) ASSERT_LE(r.Frames(), 301);

        // The undrawn last angle of before is also the first of after, so it is dropped here to
        // count once. With a stop after 100 this gives 100 + 201 = 301 frames.
        std::vector<double> expected(before.begin(), before.end() - 1);
        const std::vector<double> after =
            SummedAngles(before.back(), c.resumedStep, 301 - c.stopAfter);
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(r.canvas.drawnPhi, expected);
        EXPECT_EQ(r.control.State(), RunState::Finished);
    }
}

// Paused at frame k, a step forward draws frame k + 1 and a step back frame
// k - 1, each at the angle the run drew it at; GO then resumes from there.
TEST(RunControl, StepsDrawTheNeighbouringFramesAtTheirOwnAngles) {
    Rig r;
    r.control.Go();
    r.Ticks(5);  // frames 0 to 4
    r.control.Stop();
    const std::vector<double> angles = SummedAngles(0, kStepW1, 301);
    ASSERT_TRUE(r.control.Shown());
    // Shown names the last frame drawn, 4, while the state's count of 5 already stands for the
    // next one.
    EXPECT_EQ(r.control.Shown()->number, 4);

    EXPECT_TRUE(r.control.Step(-1));
    EXPECT_TRUE(r.control.Step(-1));
    EXPECT_TRUE(r.control.Step(+1));
    EXPECT_EQ(r.canvas.drawnPhi.back(), angles[3]);
    EXPECT_EQ(r.control.Shown()->number, 3);
    // Compared exactly: taking a step off a rounded sum need not give back the double the run had
    // drawn the frame at.
    EXPECT_EQ(r.control.Shown()->phi, angles[3]);
    EXPECT_EQ(r.control.State(), RunState::Paused);
    ExpectIdleButtons(r, true);
    // From frame 4 the three steps show frames 3, 2 and 3.
    const std::vector<double> stepped{angles[3], angles[2], angles[3]};
    EXPECT_EQ(std::vector<double>(r.canvas.drawnPhi.end() - 3, r.canvas.drawnPhi.end()), stepped);

    // Back to frame 0, and no further.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(r.control.Step(-1));
    EXPECT_EQ(r.control.Shown()->number, 0);
    EXPECT_FALSE(r.control.Step(-1));
    EXPECT_EQ(r.canvas.drawnPhi.back(), 0.0);

    // GO resumes after the frame on the screen, with the run's own angles.
    r.control.Go();
    EXPECT_FALSE(r.control.Step(+1));  // not while the run goes on
    while (r.timer.StepToNextTick()) ASSERT_LE(r.Frames(), 700);
    // Frame 0 is on the screen, so the resumed run draws frames 1 to 300 and does not repeat frame
    // 0.
    EXPECT_EQ(std::vector<double>(r.canvas.drawnPhi.end() - 300, r.canvas.drawnPhi.end()),
              std::vector<double>(angles.begin() + 1, angles.end()));

    // A finished run steps back from its last frame, never forward.
    EXPECT_FALSE(r.control.Step(+1));
    EXPECT_TRUE(r.control.Step(-1));
    EXPECT_EQ(r.canvas.drawnPhi.back(), angles[299]);
    // With a frame ahead again the run counts as paused. Stepping onto frame 300 makes it finished
    // once more, so the state follows the frame shown.
    EXPECT_EQ(r.control.State(), RunState::Paused);
    EXPECT_TRUE(r.control.Step(+1));
    EXPECT_EQ(r.canvas.drawnPhi.back(), angles[300]);
    EXPECT_EQ(r.control.State(), RunState::Finished);

    // REFRESH leaves nothing on the screen to step from.
    r.control.Refresh();
    EXPECT_FALSE(r.control.Shown());
    EXPECT_FALSE(r.control.Step(-1));
    EXPECT_FALSE(r.control.Step(+1));
}

TEST(RunControl, StopBeforeTheFirstTickDrawsNothingAndLooksFinished) {
    Rig r;
    r.control.Go();
    // The first tick is due at 100, so this is the last millisecond before it.
    r.timer.Advance(99);
    r.control.Stop();
    r.timer.Advance(10000);
    EXPECT_EQ(r.canvas.erased, 0);
    EXPECT_EQ(r.state.phi, 0.0);
    EXPECT_EQ(r.state.frameCount, 0);
    ExpectIdleButtons(r, true);
    // Angle and count at 0 with REFRESH enabled are just what a completed run leaves behind, and
    // State reports Finished for both.
    EXPECT_EQ(r.control.State(), RunState::Finished);
}

// The track bar is read by each tick: a move shows in the gap after the next tick.
TEST(RunControl, ASpeedChangeDuringARunAppliesAfterTheNextTick) {
    const struct {
        int position;
        // The gaps fit 210 - 9 * position, for example 210 - 9 * 13 = 93. Position 10 gives the
        // 120 the run already has, so nothing changes in that case.
        Millis gap;
    } cases[] = {{0, 210}, {10, 120}, {13, 93}, {20, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        Rig r;
        r.control.Go();
        r.Ticks(2);
        // The move comes at 220, when the countdown to 340 has already begun. The tick at 340
        // reads the new position, so position 20 gives 340, 370 and 400.
        r.speed.MoveTo(c.position);
        r.Ticks(3);
        EXPECT_EQ(r.timer.TickTimes(),
                  (std::vector<Millis>{100, 220, 340, 340 + c.gap, 340 + 2 * c.gap}));
    }
}

TEST(RunControl, ASpeedChangeWhilePausedWaitsForTheFirstTickAfterGo) {
    Rig r;
    r.control.Go();
    r.Ticks(2);
    r.timer.AdvanceTo(300);
    r.control.Stop();
    r.speed.MoveTo(0);
    r.timer.AdvanceTo(1000);
    r.control.Go();
    r.Ticks(2);
    // GO at 1000 still counts the stored 120, giving 1120. That tick reads position 0 and sets
    // 210, giving 1330.
    EXPECT_EQ(r.timer.TickTimes(), (std::vector<Millis>{100, 220, 1120, 1330}));
}

TEST(RunControl, ARejectedGoKeepsAPausedRunAndActivationDoesNotRewindIt) {
    Rig r;
    r.control.Go();
    r.Ticks(7);
    r.control.Stop();
    const double kept = r.state.phi;

    r.entries.texts[EntryField::W] = "-2";
    r.control.Go();
    r.control.Activate();  // the window is active again once the warning box closes
    EXPECT_EQ(r.entries.warnings, std::vector<std::string>{kWMessage});
    // Activate has now run a second time, in the middle of a run. If it cleared the angle and the
    // count, closing the warning box would lose the pause.
    EXPECT_EQ(r.state.phi, kept);
    EXPECT_EQ(r.state.frameCount, 7);
    EXPECT_EQ(r.control.State(), RunState::Paused);
    ExpectIdleButtons(r, true);

    r.entries.texts[EntryField::W] = "1";
    r.control.Go();
    r.Ticks(1);
    // The kept angle belongs to the frame that was due when STOP came, so the first tick after GO
    // draws there and takes the count from 7 to 8.
    EXPECT_EQ(r.canvas.drawnPhi.back(), kept);
    EXPECT_EQ(r.state.frameCount, 8);
}

TEST(RunControl, AnArithmeticErrorInGoChangesNoRunState) {
    for (const int framesBefore : {-1, 5}) {
        SCOPED_TRACE(framesBefore < 0 ? "ready" : "paused");
        Rig r;
        if (framesBefore >= 0) {
            r.control.Go();
            r.Ticks(framesBefore);
            r.control.Stop();
        }
        const double phi = r.state.phi;
        const RunState state = r.control.State();
        // Off in the ready case and on in the paused one; the failed GO must leave it as it was.
        const bool refresh = r.refresh.Enabled();
        // A negative crank as long as the arm makes the reach 0: the scale
        // divides by zero.
        r.entries.texts[EntryField::L1] = "-20";
        r.entries.texts[EntryField::L2] = "20";
        // A try block rather than EXPECT_THROW, because the kind of the caught error is checked
        // too.
        try {
            r.control.Go();
            ADD_FAILURE() << "GO went through";
        } catch (const FloatingPointError& error) {
            EXPECT_EQ(error.kind(), FloatingPointError::Kind::DivisionByZero);
        }
        ExpectIdleButtons(r, refresh);
        EXPECT_EQ(r.state.phi, phi);
        // The -1 that stands for no run maps to a count of 0.
        EXPECT_EQ(r.state.frameCount, std::max(framesBefore, 0));
        EXPECT_EQ(r.control.State(), state);
    }
}

// With l1 = 1e-6 the extent sets the scale (about 2e8), and the arm of
// -1.04e300 then carries the tracer beyond the largest double: the frame
// fails. The run pauses rather than failing again at every tick.
TEST(RunControl, AFrameThatOverflowsPausesTheRun) {
    Rig r;
    r.control.Go();
    r.Ticks(3);
    r.control.Stop();
    const double phi = r.state.phi;
    r.entries.texts[EntryField::V] = "1";
    r.entries.texts[EntryField::W] = "2";
    r.entries.texts[EntryField::L1] = "1e-6";
    // 2e8 times 1.04e300 is about 2.1e308, above the largest double of about 1.8e308.
    r.entries.texts[EntryField::L2] = "-1.04e300";
    r.control.Go();
    // GO itself accepts these lengths; the overflow comes only once a frame is worked out.
    ASSERT_EQ(r.control.State(), RunState::Running);
    try {
        // The error travels from Tick through the timer's callback out to this call, so the run
        // has to be paused before it leaves Tick.
        r.timer.StepToNextTick();
        ADD_FAILURE() << "the frame was drawn";
    } catch (const FloatingPointError& error) {
        EXPECT_EQ(error.kind(), FloatingPointError::Kind::Overflow);
    }
    ExpectIdleButtons(r, true);
    ExpectInvariants(r, "after the failed frame");
    EXPECT_EQ(r.control.State(), RunState::Paused);
    EXPECT_EQ(r.state.phi, phi);
    EXPECT_EQ(r.state.frameCount, 3);
    // Returns false because the pause left no countdown pending.
    EXPECT_FALSE(r.timer.StepToNextTick());
}

TEST(RunControl, NoTimerOnGoLeavesTheButtonsRunningUntilStop) {
    Rig r;
    r.control.Go();
    r.Ticks(5);
    r.control.Stop();
    const double kept = r.state.phi;

    r.timer.SetFailStart(true);
    EXPECT_THROW(r.control.Go(), TimerUnavailableError);
    // GO has switched the buttons and the timer's enabled flag by the time the start fails. No
    // tick will come, and STOP is the one button left to get out.
    EXPECT_FALSE(r.go.Enabled());
    EXPECT_TRUE(r.stop.Enabled());
    EXPECT_FALSE(r.refresh.Enabled());
    ExpectInvariants(r, "after the failed start");
    r.timer.Advance(10000);
    EXPECT_EQ(r.Frames(), 5);

    // STOP also sets the timer's enabled flag back to false. Without that, the next GO would set
    // an unchanged value and start no countdown.
    r.control.Stop();
    EXPECT_EQ(r.control.State(), RunState::Paused);
    r.timer.SetFailStart(false);
    r.control.Go();
    r.Ticks(1);
    EXPECT_EQ(r.canvas.drawnPhi.back(), kept);
    EXPECT_EQ(r.state.frameCount, 6);
}

TEST(RunControl, NoTimerForANewIntervalSkipsTheRestOfTheTick) {
    Rig r;
    r.control.Go();
    r.Ticks(3);
    const double kept = r.state.phi;
    // Position 20 changes the interval from 120 to 30, which makes the next tick restart the
    // timer. With an unchanged interval there would be no restart to fail.
    r.speed.MoveTo(20);
    r.timer.SetFailStart(true);
    EXPECT_THROW(r.timer.StepToNextTick(), TimerUnavailableError);
    // The tick erases first, then sets the interval, and draws only after that. The failure falls
    // in between: a fourth erase, but still three frames, with angle and count not moved on.
    EXPECT_EQ(r.canvas.erased, 4);
    EXPECT_EQ(r.Frames(), 3);
    EXPECT_EQ(r.state.phi, kept);
    EXPECT_EQ(r.state.frameCount, 3);
    EXPECT_FALSE(r.go.Enabled());
    EXPECT_TRUE(r.stop.Enabled());
    ExpectInvariants(r, "after the failed tick");
    r.timer.Advance(10000);
    // The failed restart also ended the old countdown, so no further tick erases the surface.
    EXPECT_EQ(r.canvas.erased, 4);

    r.control.Stop();
    EXPECT_EQ(r.control.State(), RunState::Paused);
    r.timer.SetFailStart(false);
    r.control.Go();
    // GO does not move the clock, so this is the time the new countdown starts from.
    const Millis go = r.timer.Now();
    r.Ticks(1);
    EXPECT_EQ(r.timer.TickTimes().back(), go + 30);  // the interval that tick had set
    EXPECT_EQ(r.canvas.drawnPhi.back(), kept);
    EXPECT_EQ(r.state.frameCount, 4);
}

}  // namespace
}  // namespace zirkota
