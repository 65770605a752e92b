// The door watch, the stale-flag clearer, the level switch of a boss kill and the quit label.
#include <gtest/gtest.h>

#include "tests/dungeon/dungeon_rig.h"

namespace {

using dungeon_testing::DungeonRig;
using Case = dungeon_testing::ScriptCase;

class DoorWatch : public testing::TestWithParam<Case> {};

TEST_P(DoorWatch, Script) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(GetParam().script));
}

const Case kCases[] = {
    // The door's centre line is at 4207.5: the hero is at the door from 3908 to 4507.
    {"BandEdges",
     "given IntY 0\n"
     "given IntX 4507\n"
     "wait 1\n"
     "expect intPartFighter 1\n"
     "given intPartFighter 0\n"
     "given IntX 4508\n"
     "wait 1\n"
     "expect intPartFighter 0\n"
     "given IntX 3907\n"
     "wait 1\n"
     "expect intPartFighter 0\n"
     "given IntX 3908\n"
     "wait 1\n"
     "expect intPartFighter 1\n"},
    {"OneStepBelowTheWall",
     "given IntX 4207\n"
     "given IntY 30\n"
     "wait 5\n"
     "expect intPartFighter 0\n"},
    // Walking there: three steps left and 45 up (the last one stopped by the wall). Steps
    // made without time passing share one encounter check. The door watch ticks before the
    // check in the same millisecond, so the step that reaches the door brings the Hydra; the
    // hero still stands there, so the next tick raises the flag again.
    {"WalkToTheDoor",
     "key Form1 a\nkey Form1 a\nkey Form1 a\n"
     "expect IntX 4402\n"
     "key Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\n"
     "key Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\n"
     "key Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\n"
     "key Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\n"
     "key Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\n"
     "key Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\n"
     "key Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\nkey Form1 w\n"
     "key Form1 w\nkey Form1 w\n"
     "expect IntY 30\n"
     "expect intPartFighter 0\n"
     "key Form1 w\n"
     "expect IntY 0\n"
     "expect Form1.Image3.top -110\n"
     "expect intPartFighter 0\n"
     "random 0\n"
     "wait 1\n"
     "expect intFighter 500\n"
     "expect Form2.Label1.caption Level 1 Boss - Hydra\n"
     "expect intPartFighter 0\n"
     "wait 1\n"
     "expect intPartFighter 1\n"},
    // Walking away does not lower the flag; it stays up until a check takes it.
    {"FlagOutlivesWalkingAway",
     "given IntX 4402\n"
     "given IntY 0\n"
     "wait 1\n"
     "expect intPartFighter 1\n"
     "given IntX 1000\n"
     "given IntY 3000\n"
     "wait 10\n"
     "expect intPartFighter 1\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DoorWatch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A continue puts the hero back at the start point and starts Timer7: its one tick drops a
// Hydra flag left over from the door, but never Captain Chaos's.
TEST(DoorWatch, Timer7ClearsAStaleHydraFlagOnceAfterAContinue) {
    DungeonRig rig;
    vandrosk::Game& g = rig.game();
    ASSERT_TRUE(rig.run("given IntX 4402\ngiven IntY 0\nwait 1\nexpect intPartFighter 1\n"));
    g.Form1.backToStart();
    g.Form1.ui().Timer7.setEnabled(true);
    EXPECT_TRUE(
        rig.run("expect Form1.Timer7.enabled true\n"
                "wait 1\n"
                "expect intPartFighter 0\n"
                "expect Form1.Timer7.enabled false\n"
                "given intPartFighter 1\n"
                "wait 5\n"
                "expect intPartFighter 1\n"));
    rig.state().intPartFighter = 2;
    g.Form1.ui().Timer7.setEnabled(true);
    EXPECT_TRUE(
        rig.run("wait 1\n"
                "expect intPartFighter 2\n"
                "expect Form1.Timer7.enabled false\n"));
}

// The door watch keeps raising the flag while the hero stands at the door, with the dungeon
// hidden or disabled too.
TEST(DoorWatch, WatchesWhileTheDungeonIsHiddenOrDisabled) {
    DungeonRig rig;
    vandrosk::Game& g = rig.game();
    g.Form1.hide();
    g.Form1.setEnabled(false);
    EXPECT_TRUE(rig.run("given IntX 4207\ngiven IntY 0\nwait 1\nexpect intPartFighter 1\n"));
}

TEST(LevelSwitch, HydraOpensLevelTwo) {
    DungeonRig rig;
    vandrosk::Game& g = rig.game();
    ASSERT_TRUE(
        rig.run("key Form1 w\nkey Form1 w\nkey Form1 a\nkey Form1 a\n"
                "random 0 0\nwait 1\n"  // the steps' check rolls nothing
                "given intPartFighter 1\ngiven intFighter 500\n"
                "expect Form1.Image6.visible true\n"));
    g.Form1.ui().Image4.setVisible(true);  // the second back frame keeps whatever it had
    rig.bossKilled(1);
    EXPECT_TRUE(
        rig.run("expect intLevel 2\n"
                "expect intMonFin 260\n"
                "expect Form1.doorlabel.caption 2\n"
                "expect intPartFighter 0\n"
                "expect intFighter 0\n"
                "expect IntX 4822\n"
                "expect IntY 6190\n"
                "expect Form1.Image5.left 4822.5\n"
                "expect intLastPosition Back\n"
                "expect intChecker 1\n"
                "expect Form1.Image3.visible true\n"
                "expect Form1.Image4.visible true\n"
                "expect Form1.Image6.visible false\n"
                // The door now leads to Captain Chaos.
                "given IntX 4207\n"
                "given IntY 0\n"
                "wait 1\n"
                "expect intPartFighter 2\n"));
}

TEST(LevelSwitch, CaptainChaosLeavesLevelAndDoor) {
    DungeonRig rig;
    rig.bossKilled(1);
    ASSERT_TRUE(
        rig.run("key Form1 d\ngiven intPartFighter 2\ngiven intFighter 600\n"
                "given intMonFin 1\n"));
    rig.bossKilled(2);
    EXPECT_TRUE(
        rig.run("expect intLevel 2\n"
                "expect intMonFin 260\n"
                "expect Form1.doorlabel.caption 2\n"
                "expect intPartFighter 0\n"
                "expect intFighter 0\n"
                "expect IntX 4822\n"
                "expect Form1.Image7.visible false\n"
                "expect Form1.Image3.visible true\n"));
}

TEST(QuitLabel, EndsTheGameAtOnce) {
    DungeonRig rig;
    EXPECT_TRUE(
        rig.run("key Form1 w\n"
                "click Form1.Label1\n"
                "expect Form1.open false\n"
                "expect Form2.open false\n"
                "wait 10\n"
                "expect intFighter 0\n"));
    EXPECT_TRUE(rig.game().runtime.ended());
    EXPECT_EQ(rig.output(), "end\n");
}

// While a notice is up the dungeon is disabled: its quit label takes no click.
TEST(QuitLabel, TakesNoClickWhileANoticeIsUp) {
    DungeonRig rig;
    EXPECT_TRUE(
        rig.run("random 0 0.00445\n"  // encounter 3, a green lizard
                "key Form1 w\n"
                "wait 1\n"
                "expect Form2.visible true\n"
                "click Form1.Label1\n"
                "expect Form1.open true\n"));
    EXPECT_FALSE(rig.game().runtime.ended());
}

}  // namespace
