// The dungeon screen: its start-up, the hero's steps with w, a, s and d, and the walls.
#include <gtest/gtest.h>

#include "shell/version.h"
#include "tests/dungeon/dungeon_rig.h"

namespace {

using dungeon_testing::DungeonRig;
using Case = dungeon_testing::ScriptCase;

class Walking : public testing::TestWithParam<Case> {};

TEST_P(Walking, Script) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(GetParam().script));
}

const Case kCases[] = {
    {"StartUp",
     "expect Form1.visible true\n"
     "expect Form1.enabled true\n"
     "expect Form1.caption Vandrosk " VANDROSK_VERSION "\n"
     "expect intMonFin 225\n"
     "expect intLevel 1\n"
     "expect Form1.left 0\n"
     "expect Form1.top 0\n"
     "expect intContinues 3\n"
     "expect intMyCur 15\n"
     "expect Form1.scalewidth 9645\n"
     "expect Form1.scaleheight 7290\n"
     "expect Form1.width 9765\n"
     "expect Form1.height 7695\n"
     // The pictures keep the half twip; the hero's place rounds it to the even 4822.
     "expect Form1.Image1.left 4822.5\n"
     "expect Form1.Image3.left 4822.5\n"
     "expect Form1.Image8.left 4822.5\n"
     "expect Form1.Image3.top 6190\n"
     "expect Form1.Image6.top 6190\n"
     "expect IntX 4822\n"
     "expect IntY 6190\n"
     "expect intLastPosition Back\n"
     "expect intChecker 1\n"
     "expect Form1.Image3.visible true\n"
     "expect Form1.Image1.visible false\n"
     "expect Form1.Image2.visible false\n"
     "expect Form1.Image4.visible false\n"
     "expect Form1.Image5.visible false\n"
     "expect Form1.Image8.visible false\n"
     "expect Form1.Image1.width 405\n"
     "expect Form1.Image1.height 1020\n"
     "expect Form1.Image2.height 945\n"
     "expect Form1.Image4.width 495\n"
     "expect Form1.Image7.height 900\n"
     "expect Form1.Timer5.enabled true\n"
     "expect Form1.Timer6.enabled false\n"
     "expect Form1.Timer7.enabled false\n"
     "expect Form1.door.left 3960\n"
     "expect Form1.door.top -240\n"
     "expect Form1.doorlabel.caption 1\n"
     "expect Form1.doorlabel.forecolor 255,255,255\n"
     "expect Form1.doorlabel.backcolor 0,0,0\n"
     "expect Form1.Label1.caption Click here to quit game\n"
     "expect Form1.Label1.left 8280\n"
     "expect Form1.Image10.left 120\n"
     "expect Form1.Image10.width 360\n"
     "expect Form1.Image10.picture Image10\n"
     "expect intReseed 0\n"
     "expect intFindRoll 0\n"},
    // Turning from the back to the left: both back frames go, the first left frame comes.
    {"TurnLeftFromBack",
     "key Form1 a\n"
     "expect Form1.Image3.visible false\n"
     "expect Form1.Image4.visible false\n"
     "expect Form1.Image5.visible true\n"
     "expect Form1.Image6.visible false\n"
     "expect IntX 4682\n"
     "expect IntY 6190\n"
     "expect Form1.Image5.left 4682\n"
     "expect Form1.Image6.left 4682\n"
     "expect Form1.Image3.left 4822.5\n"
     "expect intLastPosition Left\n"
     "expect intChecker 2\n"
     "expect Form1.Timer6.enabled true\n"},
    // Facing back already: nothing is hidden by the turn, the two frames alternate.
    {"TwiceUpFromStart",
     "key Form1 w\n"
     "expect Form1.Image3.visible true\n"
     "expect Form1.Image4.visible false\n"
     "expect intChecker 2\n"
     "expect IntY 6050\n"
     "expect Form1.Image4.top 6050\n"
     "key Form1 w\n"
     "expect Form1.Image3.visible false\n"
     "expect Form1.Image4.visible true\n"
     "expect intChecker 1\n"
     "expect IntY 5910\n"
     "expect Form1.Image3.top 5910\n"
     "expect IntX 4822\n"
     "expect Form1.Image3.left 4822\n"},
    // The frame toggle is shared by the four keys.
    {"FrameToggleIsShared",
     "key Form1 w\n"
     "key Form1 d\n"
     "expect Form1.Image7.visible false\n"
     "expect Form1.Image8.visible true\n"
     "expect Form1.Image3.visible false\n"
     "expect intChecker 1\n"
     "key Form1 s\n"
     "expect Form1.Image1.visible true\n"
     "expect Form1.Image2.visible false\n"
     "expect Form1.Image8.visible false\n"
     "expect intChecker 2\n"
     "expect intLastPosition Front\n"
     "expect IntX 4962\n"
     "expect IntY 6190\n"},
    // 34 steps left from the start point reach 62; the next step is reset to 0, not -50,
    // while the pictures stay where the step drew them.
    {"LeftWallFrom62",
     "key Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\n"
     "key Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\n"
     "key Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\n"
     "key Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\n"
     "key Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\n"
     "key Form1 a\nkey Form1 a\nkey Form1 a\nkey Form1 a\n"
     "expect IntX 62\n"
     "key Form1 a\n"
     "expect Form1.Image5.left -78\n"
     "expect Form1.Image6.left -78\n"
     "expect IntX 0\n"
     "key Form1 a\n"
     "expect Form1.Image5.left -140\n"
     "expect IntX 0\n"
     "key Form1 a\n"
     "expect Form1.Image6.left -140\n"
     "expect IntX 0\n"},
    // -50 is the wall itself: reset. -49 is not.
    {"LeftWallEdge",
     "given IntX 90\n"
     "key Form1 a\n"
     "expect IntX 0\n"
     "expect Form1.Image5.left -50\n"
     "given IntX 91\n"
     "key Form1 a\n"
     "expect IntX -49\n"},
    {"TopWallFrom60",
     "given IntY 60\n"
     "key Form1 w\n"
     "expect Form1.Image3.top -80\n"
     "expect Form1.Image4.top -80\n"
     "expect IntY 0\n"
     "key Form1 w\n"
     "expect Form1.Image4.top -140\n"
     "expect IntY 0\n"
     "given IntY 140\n"
     "key Form1 w\n"
     "expect IntY 0\n"
     "expect Form1.Image3.top 0\n"},
    // Outer width 9765: the right wall lies at 8877.27, its reset value is 8877.
    {"RightWallFrom8820",
     "given IntX 8820\n"
     "key Form1 d\n"
     "expect Form1.Image7.left 8960\n"
     "expect Form1.Image8.left 8960\n"
     "expect IntX 8877\n"
     "key Form1 d\n"
     "expect Form1.Image7.left 9017\n"
     "expect IntX 8877\n"
     "given IntX 8737\n"
     "key Form1 d\n"
     "expect IntX 8877\n"
     "expect Form1.Image7.left 8877\n"},
    // Outer height 7695: the bottom wall lies at 6368.28, its reset value is 6368. One step
    // down from the start point is free.
    {"BottomWallFromStart",
     "key Form1 s\n"
     "expect IntY 6330\n"
     "expect Form1.Image1.top 6330\n"
     "key Form1 s\n"
     "expect Form1.Image2.top 6470\n"
     "expect IntY 6368\n"
     "key Form1 s\n"
     "expect Form1.Image1.top 6508\n"
     "expect IntY 6368\n"},
    // The walls follow the window's outer size from the next check on; the hero's place does
    // not move by itself.
    {"ResizedWindowMovesTheWalls",
     "given Form1.client 12000 9000\n"
     "expect Form1.width 12120\n"
     "expect Form1.height 9405\n"
     "expect IntX 4822\n"
     "expect Form1.Image3.left 4822.5\n"
     "given IntX 8820\n"
     "key Form1 d\n"
     "expect IntX 8960\n"
     // 12120 - 12120 / 11 = 11018.18
     "given IntX 11000\n"
     "key Form1 d\n"
     "expect IntX 11018\n"
     // 9405 - 9405 / 5.8 = 7783.45
     "given IntY 7700\n"
     "key Form1 s\n"
     "expect IntY 7783\n"
     // 6120 - 6120 / 11 = 5563.64 and 5405 - 5405 / 5.8 = 4473.10
     "given Form1.client 6000 5000\n"
     "given IntX 5500\n"
     "key Form1 d\n"
     "expect IntX 5564\n"
     "given IntY 4400\n"
     "key Form1 s\n"
     "expect IntY 4473\n"},
    // Only the lower-case w, a, s and d walk; nothing else starts an encounter check.
    {"OtherKeysAreIgnored",
     "key Form1 W\n"
     "key Form1 A\n"
     "key Form1 S\n"
     "key Form1 D\n"
     "key Form1 x\n"
     "key Form1 Enter\n"
     "key Form1 Esc\n"
     "expect Form1.Timer6.enabled false\n"
     "expect IntX 4822\n"
     "expect IntY 6190\n"
     "expect intChecker 1\n"
     "expect intLastPosition Back\n"
     "expect Form1.Image3.visible true\n"},
    // Steps faster than the timer share one check, which stops the timer again.
    {"OneCheckPerTick",
     "random 0 0\n"
     "key Form1 w\n"
     "key Form1 w\n"
     "key Form1 w\n"
     "expect Form1.Timer6.enabled true\n"
     "wait 1\n"
     "expect Form1.Timer6.enabled false\n"
     "expect intFighter 2\n"
     "expect intReseed 2\n"
     "random 0.999999 0.5\n"
     "key Form1 s\n"
     "wait 5\n"
     "expect intReseed 67\n"
     "expect intFighter 114\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Walking, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A disabled or hidden dungeon takes no step.
TEST(Walking, NoStepWhileDisabledOrHidden) {
    DungeonRig rig;
    vandrosk::Game& g = rig.game();
    g.Form1.setEnabled(false);
    EXPECT_FALSE(g.runtime.keyPress(g.Form1, 'w'));
    g.Form1.setEnabled(true);
    g.Form1.hide();
    EXPECT_FALSE(g.runtime.keyPress(g.Form1, 'w'));
    EXPECT_EQ(rig.state().IntY, 6190);
    EXPECT_FALSE(g.Form1.ui().Timer6.enabled());
}

// Start-up runs once: showing the dungeon again keeps the hero where it walked.
TEST(Walking, ShowingAgainRunsNoStartUp) {
    DungeonRig rig;
    vandrosk::Game& g = rig.game();
    ASSERT_TRUE(rig.run("key Form1 a\nkey Form1 a\n"));
    rig.state().intMyCur = 3;
    g.Form1.hide();
    g.Form1.show();
    EXPECT_EQ(rig.state().IntX, 4542);
    EXPECT_EQ(rig.state().intMyCur, 3);
    EXPECT_EQ(rig.state().intLastPosition, "Left");
}

// The reset the fight and game-over screens perform: back at the start point of the room as
// it is sized now; the second back frame keeps its visibility.
TEST(Walking, BackToStartUsesTheCurrentClientArea) {
    DungeonRig rig;
    vandrosk::Game& g = rig.game();
    ASSERT_TRUE(
        rig.run("key Form1 w\nkey Form1 w\n"
                "expect Form1.Image3.visible false\n"
                "expect Form1.Image4.visible true\n"));
    g.Form1.hostResized(10001, 8000);
    g.Form1.backToStart();
    EXPECT_TRUE(
        rig.run("expect IntX 5000\n"  // 5000.5 rounds to the even 5000
                "expect IntY 6900\n"
                "expect Form1.Image1.left 5000.5\n"
                "expect Form1.Image4.left 5000.5\n"
                "expect Form1.Image8.top 6900\n"
                "expect intLastPosition Back\n"
                "expect intChecker 1\n"
                "expect Form1.Image3.visible true\n"
                "expect Form1.Image4.visible true\n"));
    // A hero seen from the front or the side is turned back to the door.
    ASSERT_TRUE(
        rig.run("key Form1 s\nkey Form1 a\n"
                "expect Form1.Image6.visible true\n"));
    g.Form1.backToStart();
    EXPECT_TRUE(
        rig.run("expect Form1.Image6.visible false\n"
                "expect Form1.Image1.visible false\n"
                "expect Form1.Image3.visible true\n"
                "expect Form1.Image4.visible false\n"
                "expect IntX 5000\n"));
}

// The frame's close button leaves the game, as the quit label does.
TEST(Walking, ClosingTheWindowEndsTheGame) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run("close Form1\nexpect Form1.open false\n"));
    EXPECT_TRUE(rig.game().runtime.ended());
    EXPECT_EQ(rig.output(), "end\n");
}

}  // namespace
