/*
 * Pins down when the hand-driven timer counts down, where its ticks fall, and what a setter or a
 * failed start does to a pending tick. The tests build a fresh timer, set a callback and enable
 * it, move its clock with Advance, AdvanceTo or StepToNextTick, and compare the recorded times in
 * milliseconds. Most expected numbers rest on the interval of 100 that a new timer holds.
 */
#include "run/ManualTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zirkota {
namespace {

using Millis = ManualTimer::Millis;

TEST(ManualTimer, StartsDisabledWithTheStoredInterval) {
    ManualTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100u);
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(timer.NextTickAt().has_value());
}

TEST(ManualTimer, RunsOnlyWhileEnabledWithIntervalAndCallback) {
    // Bits 0, 1 and 2 of the mask cover all eight combinations; only mask 7 runs.
    for (int mask = 0; mask < 8; ++mask) {
        const bool enabled = (mask & 1) != 0;
        const bool nonzero = (mask & 2) != 0;
        const bool callback = (mask & 4) != 0;
        ManualTimer timer;
        int ticks = 0;
        if (callback) timer.SetOnTimer([&] { ++ticks; });
        timer.SetInterval(nonzero ? 40u : 0u);
        timer.SetEnabled(enabled);
        timer.AdvanceTo(1000);
        const bool runs = enabled && nonzero && callback;
        EXPECT_EQ(timer.Running(), runs) << "mask " << mask;
        // One jump to 1000 at interval 40 gives a single tick, not 25, because due times passed in
        // one move are not caught up.
        EXPECT_EQ(ticks, runs ? 1 : 0) << "mask " << mask;
    }
}

TEST(ManualTimer, TicksOneIntervalApartWhenStepped) {
    ManualTimer timer;
    timer.SetOnTimer([] {});
    timer.Advance(7);
    timer.SetEnabled(true);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(timer.StepToNextTick());
    // The countdown starts when the timer is enabled at 7, not at clock 0, hence 7 + 100 = 107.
    EXPECT_EQ(timer.TickTimes(), (std::vector<Millis>{107, 207, 307}));
}

// A setter at t = 30 into a countdown started at 0 with the interval 100.
TEST(ManualTimer, OnlyAChangedValueRestartsTheCountdown) {
    struct Case {
        const char* name;
        void (*change)(ManualTimer&);
        // 100 means the old countdown went on; a restart at 30 gives 30 + 50 = 80 or 30 + 100 =
        // 130.
        Millis nextTick;
    };
    const Case cases[] = {
        {"enabled again", [](ManualTimer& t) { t.SetEnabled(true); }, 100},
        {"same interval", [](ManualTimer& t) { t.SetInterval(100); }, 100},
        {"new interval", [](ManualTimer& t) { t.SetInterval(50); }, 80},
        {"off and on",
         [](ManualTimer& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         130},
        {"interval 0 and back",
         [](ManualTimer& t) {
             t.SetInterval(0);
             t.SetInterval(100);
         },
         130},
        {"callback replaced", [](ManualTimer& t) { t.SetOnTimer([] {}); }, 130},
    };
    for (const Case& c : cases) {
        ManualTimer timer;
        timer.SetOnTimer([] {});
        timer.SetEnabled(true);
        timer.AdvanceTo(30);
        c.change(timer);
        EXPECT_EQ(timer.NextTickAt(), c.nextTick) << c.name;
        EXPECT_TRUE(timer.StepToNextTick()) << c.name;
        EXPECT_EQ(timer.TickTimes(), std::vector<Millis>{c.nextTick}) << c.name;
    }
}

TEST(ManualTimer, ALateTickIsNotMadeUp) {
    ManualTimer timer;
    timer.SetOnTimer([] {});
    timer.SetEnabled(true);
    timer.AdvanceTo(450);
    EXPECT_EQ(timer.TickTimes(), std::vector<Millis>{450});
    // Counted from the late tick, 450 + 100, not from the missed due time at 400.
    EXPECT_EQ(timer.NextTickAt(), 550u);
}

TEST(ManualTimer, ATickDueDuringTheCallbackWaitsUntilItReturns) {
    ManualTimer timer;
    int depth = 0;
    int deepest = 0;
    timer.SetOnTimer([&] {
        ++depth;
        deepest = std::max(deepest, depth);
        // The first tick is slow: the clock passes two more due times meanwhile.
        if (timer.TickTimes().size() == 1) timer.Advance(250);
        --depth;
    });
    timer.SetEnabled(true);
    timer.AdvanceTo(100);
    EXPECT_EQ(deepest, 1);
    // The callback moves the clock from 100 to 350, past 200 and 300. Both collapse into one tick
    // at 350, delivered after the callback returns.
    EXPECT_EQ(timer.TickTimes(), (std::vector<Millis>{100, 350}));
    EXPECT_EQ(timer.NextTickAt(), 450u);
}

TEST(ManualTimer, AFailedStartKeepsTheValueAndNeverTicks) {
    ManualTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetFailStart(true);
    EXPECT_THROW(timer.SetEnabled(true), TimerUnavailableError);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.Running());
    timer.AdvanceTo(1000);
    EXPECT_EQ(ticks, 0);

    // A stop needs no system timer; the next start gets one again.
    timer.SetFailStart(false);
    // Enabled stayed true through the failed start, so setting true again would change nothing and
    // start nothing. Going through false makes the next call a change, counted from 1000.
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.NextTickAt(), 1100u);
}

TEST(ManualTimer, AFailedRestartStopsARunningTimer) {
    ManualTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetEnabled(true);
    timer.AdvanceTo(30);
    timer.SetFailStart(true);
    EXPECT_THROW(timer.SetInterval(50), TimerUnavailableError);
    EXPECT_EQ(timer.Interval(), 50u);
    // The countdown due at 100 is gone too: a failed restart does not fall back to the old
    // interval.
    EXPECT_FALSE(timer.Running());
    timer.AdvanceTo(1000);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace zirkota
