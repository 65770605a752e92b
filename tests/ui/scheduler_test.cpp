// The timer rules the game relies on, on virtual time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_form.h"

namespace {

using testing_support::ProbeScreen;
using testing_support::Rig;

TEST(Scheduler, ALateTimerTicksOnceAndIsDueAgainAnIntervalAfterNow) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    std::vector<std::int64_t> ticks;
    s.onSlow = [&] { ticks.push_back(rig.runtime.now()); };
    s.show();
    s.ui().slow.setEnabled(true);  // due at 100
    rig.runtime.pump(350);         // late: one tick, not three
    rig.runtime.pump(449);
    rig.runtime.pump(450);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{350, 450}));
}

TEST(Scheduler, AOneMillisecondTimerTicksOncePerPump) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int ticks = 0;
    s.onFast = [&] { ++ticks; };
    s.ui().fast.setEnabled(true);
    rig.host.wait(250);
    EXPECT_EQ(ticks, 250);
    rig.runtime.pump(rig.runtime.now() + 40);  // a coarse host pump: still one tick
    EXPECT_EQ(ticks, 251);
}

TEST(Scheduler, StartStopAndIntervalRules) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    std::vector<std::int64_t> ticks;
    s.onSlow = [&] { ticks.push_back(rig.runtime.now()); };
    auto& slow = s.ui().slow;
    slow.setEnabled(true);  // at 0: due at 100
    rig.host.wait(60);
    slow.setEnabled(true);  // starting a running timer changes nothing
    rig.host.wait(40);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
    rig.host.wait(50);       // 150
    slow.setEnabled(false);  // stopping cancels the tick due at 200
    rig.host.wait(100);      // 250
    EXPECT_EQ(ticks.size(), 1u);
    slow.setEnabled(true);  // due at 350
    rig.host.wait(30);      // 280
    slow.setInterval(100);  // a new interval restarts the count: due at 380, not 350
    rig.host.wait(150);     // 430
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 380}));
}

TEST(Scheduler, RunningTimersTickInCreationOrder) {
    Rig rig;
    ProbeScreen a(rig.runtime, "A"), b(rig.runtime, "B");
    std::string order;
    b.onFast = [&] { order += 'b'; };
    a.onFast = [&] { order += 'a'; };
    b.ui().fast.setEnabled(true);  // b opens first, so its timer was created first
    a.ui().fast.setEnabled(true);
    rig.host.wait(2);
    EXPECT_EQ(order, "baba");
}

TEST(Scheduler, HiddenAndDisabledScreensTickClosedScreensHaveNoTimers) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int ticks = 0;
    s.onFast = [&] { ++ticks; };
    s.show();
    s.ui().fast.setEnabled(true);
    s.hide();
    rig.host.wait(5);
    s.show();
    s.setEnabled(false);
    rig.host.wait(5);
    EXPECT_EQ(ticks, 10);
    s.close();
    rig.host.wait(5);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(rig.runtime.scheduler().runningCount(), 0u);
    s.show();  // reopened: its timers are those of the design again (fast stopped)
    rig.host.wait(5);
    EXPECT_EQ(ticks, 10);
}

TEST(Scheduler, AHandlerThatClosesItsOwnScreenIsSafe) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A"), other(rig.runtime, "B");
    int ticks = 0, otherTicks = 0;
    s.onFast = [&] {
        ++ticks;
        s.close();       // destroys the timer whose handler is running
        s.ownValue = 7;  // the screen itself lives on
    };
    other.onFast = [&] { ++otherTicks; };
    s.ui().fast.setEnabled(true);
    other.ui().fast.setEnabled(true);
    rig.host.wait(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(otherTicks, 3);  // the timers after it in the list still tick
    EXPECT_EQ(s.ownValue, 7);
}

TEST(Scheduler, ABoxKeepsOtherTimersTickingAndItsOwnTimerDoesNotReenter) {
    Rig rig;
    ProbeScreen waiting(rig.runtime, "A"), ticking(rig.runtime, "B");
    int entered = 0, otherTicks = 0;
    ui::Answer answer = ui::Answer::Ok;
    waiting.onFast = [&] {
        ++entered;
        answer = rig.runtime.messageBox("Sure?", "T", ui::Buttons::YesNo);
    };
    ticking.onFast = [&] { ++otherTicks; };
    waiting.ui().fast.setEnabled(true);
    ticking.ui().fast.setEnabled(true);
    rig.host.answer(ui::Answer::Yes, 500);
    rig.host.wait(1);  // the box stays open for 500 ms of virtual time
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(answer, ui::Answer::Yes);
    EXPECT_EQ(otherTicks, 500);
    EXPECT_FALSE(rig.runtime.boxOpen());
    rig.host.wait(1);  // after the box the timer runs again; an unscripted box gets No
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(answer, ui::Answer::No);
}

TEST(HeadlessHost, PumpsThatChangeNothingAreSkippedUpToTheNextSlowerTimer) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    std::vector<std::int64_t> slowTicks;
    s.onSlow = [&] { slowTicks.push_back(rig.runtime.now()); };
    auto& c = s.ui();
    c.slow.setEnabled(true);
    // A poller like the game's: copies a value into a label, the same value most of the time.
    c.fast.onTick = [&] { c.label.setCaption(std::to_string(slowTicks.size())); };
    c.fast.setEnabled(true);
    const auto before = rig.host.pumps();
    rig.host.wait(1000);
    EXPECT_EQ(rig.host.now(), 1000);
    // The slower timer keeps its times exactly; the idle 1 ms ticks between are skipped.
    EXPECT_EQ(slowTicks,
              (std::vector<std::int64_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_LT(rig.host.pumps() - before, 40u);
    EXPECT_EQ(c.label.caption(), "9");  // the poller saw every change (the last at 1000 is new)
    rig.host.wait(1);
    EXPECT_EQ(c.label.caption(), "10");
}

}  // namespace
