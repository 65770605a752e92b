// The web host on a page of our own with a virtual clock: the pumps it asks the page for (the
// desktop's quiescence), the changes it sends, message boxes that keep the timers running, and
// inputs for a window that has since been rebuilt.
#include "ui/web/web_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/test_form.h"

namespace {

using testing_support::ProbeScreen;

// A page whose clock moves only when the test (or a waiting box) moves it.
struct FakePage : ui::Page {
    double now = 0;
    std::vector<std::string> applied;
    std::vector<double> scheduled;
    // The box's answer comes after this many ms of waiting.
    double answerAfter = 0;
    ui::Answer answer = ui::Answer::Yes;
    double waited = 0;
    int opened = 0, closed = 0;

    void apply(const std::string& changes) override { applied.push_back(changes); }
    void schedule(double ms) override { scheduled.push_back(ms); }
    void openBox(int, const std::string&, const std::string&, ui::Buttons) override { ++opened; }
    bool waitBox(int, double ms, ui::Answer& a) override {
        if (ms < 0 || waited + ms >= answerAfter) {
            now += answerAfter - waited;
            a = answer;
            return true;
        }
        waited += ms;
        now += ms;
        return false;
    }
    void closeBox(int) override { ++closed; }
    double clock() override { return now; }
};

struct WebRig {
    ui::ScriptedRandom random{1};
    ui::Runtime runtime{random};
    FakePage page;
    ui::WebHost host{runtime, page};
    ProbeScreen probe{runtime, "Probe"};

    // Pumps as the page does: at each delay the host asks for, until it asks for none or `ms`
    // of the clock have passed. Returns the number of pumps.
    int run(double ms) {
        const double end = page.now + ms;
        int pumps = 0;
        while (!page.scheduled.empty() && page.scheduled.back() >= 0 &&
               page.now + page.scheduled.back() <= end) {
            page.now += page.scheduled.back();
            host.pump();
            ++pumps;
        }
        return pumps;
    }
};

int controlIndex(ui::Screen& s, const std::string& name) {
    for (std::size_t i = 0; i < s.controls().size(); ++i)
        if (s.controls()[i]->name() == name) return static_cast<int>(i);
    return -1;
}

TEST(WebHost, AnIdlePageAsksForNoPumpAndASlowTimerWakesItOnTime) {
    WebRig r;
    r.probe.show();
    r.host.pump();
    r.run(1000);
    EXPECT_TRUE(r.host.sleeping());
    EXPECT_EQ(r.page.scheduled.back(), -1) << "nothing runs: no pump until the next input";

    // A 100 ms timer: the page sleeps between its ticks and wakes at its due time.
    r.probe.ui().slow.setEnabled(true);
    r.host.click(0, r.probe.openCount, controlIndex(r.probe, "label"));  // an input wakes it
    const std::uint64_t before = r.host.pumps();
    const std::size_t asked = r.page.scheduled.size();
    r.run(1000);
    EXPECT_GE(r.probe.slowTicks, 9);
    EXPECT_LE(r.probe.slowTicks, 10);
    // Each tick is a change, so one pump a frame follows it until one finds nothing: a few pumps
    // per tick, not one every 15 ms for the whole second; between ticks the page sleeps until
    // the next one is due.
    EXPECT_LT(r.host.pumps() - before, 40u);
    double longest = 0;
    for (std::size_t i = asked; i < r.page.scheduled.size(); ++i)
        longest = std::max(longest, r.page.scheduled[i]);
    EXPECT_GT(longest, 50);
}

TEST(WebHost, SendsTheWindowOnceAndThenOnlyWhatChanged) {
    WebRig r;
    r.probe.show();
    r.host.sync();
    ASSERT_EQ(r.page.applied.size(), 1u);
    const std::string& create = r.page.applied[0];
    EXPECT_NE(create.find("\"op\":\"create\""), std::string::npos);
    EXPECT_NE(create.find("\"caption\":\"probe\""), std::string::npos);
    // 3000 x 2000 twips at 300, 400: 200 x 133 pixels at 20, 27, a sizable frame of 8 x 27.
    EXPECT_NE(create.find("\"left\":20,\"top\":27,\"width\":200,\"height\":133"), std::string::npos)
        << create;
    EXPECT_NE(create.find("\"frameWidth\":8,\"frameHeight\":27"), std::string::npos);
    EXPECT_NE(create.find("\"name\":\"button\""), std::string::npos);
    EXPECT_EQ(create.find("\"name\":\"store\""), std::string::npos) << "stores show nothing";

    r.host.sync();
    EXPECT_EQ(r.page.applied.size(), 1u) << "nothing changed, nothing sent";

    r.probe.ui().label.setCaption("say \"hi\"\n");
    r.host.sync();
    ASSERT_EQ(r.page.applied.size(), 2u);
    EXPECT_NE(r.page.applied[1].find("\"op\":\"control\""), std::string::npos);
    EXPECT_NE(r.page.applied[1].find(R"("caption":"say \"hi\"\n")"), std::string::npos)
        << r.page.applied[1];
    EXPECT_EQ(r.page.applied[1].find("\"name\":\"button\""), std::string::npos);

    r.probe.close();
    r.host.sync();
    EXPECT_NE(r.page.applied.back().find("\"op\":\"dispose\""), std::string::npos);
}

TEST(WebHost, AMessageBoxKeepsTheTimersTickingUntilItIsAnswered) {
    WebRig r;
    r.probe.show();
    r.host.pump();
    ui::Answer got = ui::Answer::Ok;
    r.probe.onButton = [&] {
        r.probe.ui().fast.setEnabled(true);
        got = r.runtime.messageBox("Sure?", "Probe", ui::Buttons::YesNo);
    };
    r.page.answerAfter = 300;
    r.page.answer = ui::Answer::No;
    r.host.click(0, r.probe.openCount, controlIndex(r.probe, "button"));
    EXPECT_EQ(got, ui::Answer::No);
    EXPECT_EQ(r.page.opened, 1);
    EXPECT_EQ(r.page.closed, 1);
    // A 1 ms timer ticks once per pump: about every 15 ms over the 300 ms the box was open.
    EXPECT_GE(r.probe.fastTicks, 15);
    EXPECT_LE(r.probe.fastTicks, 21);
    EXPECT_EQ(r.page.scheduled.back(), ui::WebHost::kPumpMs) << "pumping goes on after the box";
}

TEST(WebHost, AnInputForAWindowSinceRebuiltFindsNothing) {
    WebRig r;
    r.probe.show();
    r.host.sync();
    int clicks = 0;
    r.probe.onButton = [&] { ++clicks; };
    const unsigned opening = r.probe.openCount;
    const int button = controlIndex(r.probe, "button");
    r.probe.close();
    r.probe.show();
    r.host.click(0, opening, button);
    EXPECT_EQ(clicks, 0);
    r.host.click(0, r.probe.openCount, button);
    EXPECT_EQ(clicks, 1);
    r.host.click(0, r.probe.openCount, 999);
    r.host.click(7, r.probe.openCount, button);
    EXPECT_EQ(clicks, 1);
}

TEST(WebHost, ThePlayerMovingAWindowMovesTheScreen) {
    WebRig r;
    r.probe.show();
    r.host.sync();
    r.host.moved(0, 40, 30);
    EXPECT_EQ(r.probe.left(), 600);
    EXPECT_EQ(r.probe.top(), 450);
}

TEST(WebHost, OnlyASizableWindowTakesTheResizeOfItsFrame) {
    WebRig r;
    ProbeScreen fixed{r.runtime, "Fixed", ui::Border::FixedSingle};
    r.probe.show();
    fixed.show();
    r.host.sync();
    r.host.resized(0, 300, 150);
    EXPECT_EQ(r.probe.scaleWidth(), 4500);
    EXPECT_EQ(r.probe.scaleHeight(), 2250);
    r.host.resized(1, 300, 150);
    EXPECT_EQ(fixed.scaleWidth(), 3000);
    EXPECT_EQ(fixed.scaleHeight(), 2000);
}

// The page reads its keys from the module: the browser's names with their codes, the menus' keys
// and the game's keys by meaning, as the desktop host has them.
TEST(WebHost, ThePageGetsTheKeysFromTheSameTable) {
    const std::string table =
        ui::WebHost::keyTableJson({{"walk up", 'w'}, {"quit", ui::kMenuBarKey}}, "Walk");
    const auto has = [&](const std::string& part) {
        EXPECT_NE(table.find(part), std::string::npos) << part << " in " << table;
    };
    has("\"ArrowLeft\":[" + std::to_string(ui::kLeft) + "," + std::to_string(ui::kLeft) + "]");
    has("\"Tab\":[" + std::to_string(ui::kTab) + "," + std::to_string(ui::kShiftTab) + "]");
    has("\"Escape\":[27,27]");
    has("\"F10\":[" + std::to_string(ui::kMenuBarKey) + ",");
    has("\"bar\":" + std::to_string(ui::kMenuBarKey));
    has("\"close\":27");
    has("\"game\":{\"walk up\":119,\"quit\":" + std::to_string(ui::kMenuBarKey) + "}");
    has("\"walkScreen\":\"Walk\"");
    EXPECT_EQ(table.find("Backtab"), std::string::npos);  // the desktop toolkit's names stay home
}

TEST(WebHost, AnAccessKeyGoesToTheScreenAsAClick) {
    WebRig r;
    r.probe.show();
    r.host.sync();
    int clicks = 0;
    r.probe.onButton = [&] { ++clicks; };
    r.host.accessKey(0, 'g');
    EXPECT_EQ(clicks, 1);
    r.host.accessKey(0, 'q');
    r.host.accessKey(5, 'g');
    EXPECT_EQ(clicks, 1);
}

}  // namespace
