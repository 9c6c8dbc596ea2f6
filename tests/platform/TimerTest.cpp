// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/Components.h"
#include "platform/VirtualClock.h"

namespace {

// Runs nbx::Timer on a virtual clock that the tests move with Advance, so tick times can be
// compared exactly. The handler notes the clock's time at each tick. The clock is declared before
// the timer because members are built in that order and the timer's constructor takes it.
struct TimerRig {
    nbx::VirtualClock clock;
    nbx::Timer timer{"Timer1", clock};
    std::vector<std::int64_t> fired;
    TimerRig() {
        timer.OnTimer = [this](nbx::Component&) { fired.push_back(clock.NowMs()); };
    }
};

TEST(Timer, FiresEveryIntervalWhileEnabled) {
    TimerRig rig;
    rig.timer.SetInterval(100);
    rig.timer.SetEnabled(true);
    rig.clock.Advance(350);
    EXPECT_EQ(rig.fired, (std::vector<std::int64_t>{100, 200, 300}));
    rig.timer.SetEnabled(false);
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.fired.size(), 3u);
}

TEST(Timer, WritingTheCurrentValueChangesNothing) {
    TimerRig rig;
    rig.timer.SetInterval(100);
    rig.timer.SetEnabled(true);
    rig.clock.Advance(60);
    rig.timer.SetInterval(100);
    rig.timer.SetEnabled(true);
    // 100 - 60: a restart by either repeated write would give 100.
    EXPECT_EQ(rig.clock.RemainingMs(rig.timer), 40);
}

TEST(Timer, NewIntervalWhileEnabledRestartsTheCountdown) {
    TimerRig rig;
    rig.timer.SetInterval(100);
    rig.timer.SetEnabled(true);
    rig.clock.Advance(60);
    rig.timer.SetInterval(50);
    EXPECT_EQ(rig.clock.RemainingMs(rig.timer), 50);
    // While disabled a new interval is only stored.
    rig.timer.SetEnabled(false);
    rig.timer.SetInterval(70);
    // -1 means that no countdown is running.
    EXPECT_EQ(rig.clock.RemainingMs(rig.timer), -1);
    rig.timer.SetEnabled(true);
    EXPECT_EQ(rig.clock.RemainingMs(rig.timer), 70);
}

TEST(Timer, HandlerThatChangesItsIntervalIsRescheduledFromItsTick) {
    TimerRig rig;
    rig.timer.SetInterval(100);
    // This replaces the rig's own handler, so it has to record the time itself.
    rig.timer.OnTimer = [&](nbx::Component&) {
        rig.fired.push_back(rig.clock.NowMs());
        rig.timer.SetInterval(rig.timer.Interval() / 2);
    };
    rig.timer.SetEnabled(true);
    rig.clock.Advance(190);
    // The interval goes 100, 50, 25, 12 by integer division, each counted from the tick before;
    // the next, 6, would end at 193, past the 190 reached.
    EXPECT_EQ(rig.fired, (std::vector<std::int64_t>{100, 150, 175, 187}));
    EXPECT_EQ(rig.clock.NowMs(), 190);
}

}  // namespace
