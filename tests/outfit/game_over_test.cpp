// The game-over screen after a death: Continue and what it keeps, the continues running out, the
// countdown, and the ways out of the game.
#include <gtest/gtest.h>

#include <string>

#include "shell/game.h"
#include "shell/version.h"
#include "tests/dungeon/dungeon_rig.h"

namespace {

using dungeon_testing::DungeonRig;
using dungeon_testing::ScriptCase;

// A step down into the Poisoned Lizard (encounter 92 on level 1), its notice, and the fight.
const std::string kIntoAFight =
    "random 0 0.40\n"
    "key Form1 s\n"
    "wait 1501\n"
    "expect Form3.visible true\n"
    "expect Form1.visible false\n";

// The hero dies as a player meets it: down to 1 hit point, he skips his turn and the monster's
// blow (a hit roll of 1 and the top of its damage, queued) kills him. The fight monitor's tick
// after the blow finds the death, shows its box and the game-over screen: the script stops
// there.
const std::string kDies =
    "given intMyCur 1\n"
    "random 0 0.99\n"
    "click Form3.skip\n"
    "wait 1321\n"
    "expect Form8.visible true\n";
// The death, and Timer1's first tick on the game-over screen.
const std::string kDeath = kDies + "wait 1\n";
// What the death prints: its box.
const std::string kDeathBox = "box \"O well, you died...\" \"Game Over\" -> OK\n";

// What the program's end leaves: no screen open.
const std::string kEnded =
    "expect Form8.open false\n"
    "expect Form1.open false\n"
    "expect Form3.open false\n";

TEST(GameOver, ContinuePutsTheHeroBackAndKeepsEverythingElse) {
    DungeonRig rig;
    rig.bossKilled(1);  // level 2, "2" on the door
    ASSERT_TRUE(
        rig.run("given intCash 777\ngiven intHerbs 4\ngiven intKinga 3\ngiven intStr 9\n"
                "given intAtt 8\ngiven intDef 7\ngiven intMyMax 40\ngiven intSwords 4\n"
                // Right, then up into the Infested Beast (233, level 2 only): the second back frame
                // shows as the hero dies.
                "random 0 0.5\nkey Form1 d\nwait 1\n"
                "random 0 0.8884615384615385\nkey Form1 w\nwait 1501\n"
                "expect Form3.visible true\n"
                "expect Form1.Image4.visible true\n"
                "expect Form1.Image3.visible false\n"
                "expect intMyMax 40\n" +
                kDeath +
                // Flags a fight can leave behind.
                "given intPartFighter 1\ngiven intBoss 1\ngiven intPara 1\n"
                "expect Form8.visible true\n"
                "expect Form8.caption Vandrosk " VANDROSK_VERSION "\n"
                "expect Form8.Command1.caption Continue (3 Left)\n"
                "expect Form8.Command1.enabled true\n"
                "expect Form8.Label2.caption 10\n"
                "expect Form3.open true\n"
                "expect Form3.visible false\n"
                "expect Form1.visible false\n"
                "expect intMyCur 40\n"
                "click Form8.Command1\n"));
    EXPECT_TRUE(rig.run(
        // Closed: the fight screen and the game-over screen.
        "expect Form8.open false\n"
        "expect Form3.open false\n"
        "expect intContinues 2\n"
        // The hero at the start point, facing the door; the second back frame keeps showing.
        "expect IntX 4822\nexpect IntY 6190\n"
        "expect intLastPosition Back\nexpect intChecker 1\n"
        "expect Form1.Image3.visible true\n"
        "expect Form1.Image4.visible true\n"
        "expect Form1.Image1.visible false\nexpect Form1.Image2.visible false\n"
        "expect Form1.Image5.visible false\nexpect Form1.Image6.visible false\n"
        "expect Form1.Image7.visible false\nexpect Form1.Image8.visible false\n"
        "expect Form1.Image7.left 4822.5\nexpect Form1.Image7.top 6190\n"
        "expect Form1.Image4.left 4822.5\nexpect Form1.Image4.top 6190\n"
        // No encounter, no boss waiting, no fight flags.
        "expect intFighter 0\nexpect intPartFighter 0\nexpect intBoss 0\nexpect intPara 0\n"
        // The dungeon back, with Timer7 for one tick.
        "expect Form1.visible true\nexpect Form1.enabled true\n"
        "expect Form1.Timer7.enabled true\n"
        "wait 1\n"
        "expect Form1.Timer7.enabled false\n"
        // Kept as they were at the death.
        "expect intLevel 2\nexpect Form1.doorlabel.caption 2\nexpect intMonFin 260\n"
        "expect intCash 777\nexpect intHerbs 4\nexpect intKinga 3\n"
        "expect intStr 9\nexpect intAtt 8\nexpect intDef 7\n"
        "expect intMyMax 40\nexpect intMyCur 40\nexpect intSwords 4\n"
        // The hero walks on from there.
        "random 0 0.5\nkey Form1 w\n"
        "expect IntY 6050\n"
        "expect Form1.Image3.visible true\n"
        "expect Form1.Image4.visible false\n"));
    EXPECT_FALSE(rig.game().runtime.ended());
}

TEST(GameOver, EnterContinuesWhileContinuesAreLeft) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run(kIntoAFight + kDeath + "key Form8 Enter\n"));
    EXPECT_TRUE(
        rig.run("expect Form8.open false\n"
                "expect intContinues 2\n"
                "expect Form1.visible true\n"
                "expect Form1.enabled true\n"));
}

// With no continue left, Continue is disabled from Timer1's first tick: neither a click nor
// Enter continues, and only the ways out remain.
class NoContinueLeft : public testing::TestWithParam<ScriptCase> {};

TEST_P(NoContinueLeft, ContinueIsDisabledAndEnterDoesNothing) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run(GetParam().script));
    EXPECT_TRUE(
        rig.run("expect Form8.Command1.enabled false\n"
                "key Form8 Enter\n"
                "click Form8.Command1\n"
                "wait 1000\n"
                "expect Form8.visible true\n"
                "expect Form8.Label2.caption 9\n"
                "expect Form3.open true\n"
                "expect Form1.visible false\n"
                "expect IntY 6330\n"));  // not back at the start point
    EXPECT_FALSE(rig.game().runtime.ended());
}

const std::string kFourDeaths = [] {
    std::string s;
    for (const char* left : {"3", "2", "1"})
        s += kIntoAFight + kDeath + "expect Form8.Command1.caption Continue (" + left +
             " Left)\nclick Form8.Command1\nexpect Form8.open false\n";
    return s + kIntoAFight + kDeath +
           "expect intContinues 0\n"
           "expect Form8.Command1.caption Continue (0 Left)\n";
}();
const std::string kNoneLeft = "given intContinues 0\n" + kIntoAFight + kDeath +
                              "expect Form8.Command1.caption Continue (0 Left)\n";
const std::string kFewerThanNone = "given intContinues -1\n" + kIntoAFight + kDeath +
                                   "expect Form8.Command1.caption Continue (-1 Left)\n";

INSTANTIATE_TEST_SUITE_P(GameOver, NoContinueLeft,
                         testing::Values(ScriptCase{"FourthDeath", kFourDeaths.c_str()},
                                         ScriptCase{"NoneLeft", kNoneLeft.c_str()},
                                         ScriptCase{"FewerThanNone", kFewerThanNone.c_str()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameOver, TheCountdownEndsTheGameOnItsEleventhTick) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run(kIntoAFight + kDies +
                        "expect Form8.Label2.caption 10\n"
                        "wait 999\nexpect Form8.Label2.caption 10\n"
                        "wait 1\nexpect Form8.Label2.caption 9\n"
                        "wait 1000\nexpect Form8.Label2.caption 8\n"
                        "wait 8000\nexpect Form8.Label2.caption 0\n"
                        "wait 999\nexpect Form8.Label2.caption 0\n"));
    EXPECT_FALSE(rig.game().runtime.ended());
    EXPECT_EQ(rig.output(), kDeathBox);
    ASSERT_TRUE(rig.run("wait 1\n" + kEnded));
    EXPECT_TRUE(rig.game().runtime.ended());
    EXPECT_EQ(rig.output(), kDeathBox + "end\n");
}

TEST(GameOver, ContinueStopsTheCountdownAndTheNextDeathStartsItAfresh) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run(kIntoAFight + kDeath +
                        "wait 4000\n"
                        "expect Form8.Label2.caption 6\n"
                        "click Form8.Command1\n"
                        "wait 20000\n"));
    EXPECT_FALSE(rig.game().runtime.ended());
    EXPECT_TRUE(rig.run(kIntoAFight + kDies +
                        "expect Form8.Label2.caption 10\n"
                        "wait 1000\n"
                        "expect Form8.Label2.caption 9\n"
                        "expect Form8.Command1.caption Continue (2 Left)\n"));
}

// Quit Game, Esc (at any time, continues left or not) and the window's close button end the
// game at once. Closing only the game-over window would leave the dungeon and the fight hidden
// with no window to see, so its close button quits too.
class GameOverEnds : public testing::TestWithParam<ScriptCase> {};

TEST_P(GameOverEnds, TheGameEndsAtOnce) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run(GetParam().script));
    EXPECT_TRUE(rig.game().runtime.ended());
    EXPECT_EQ(rig.output(), kDeathBox + "end\n");
    EXPECT_TRUE(rig.run(kEnded));
}

const std::string kEscAtOnce = kIntoAFight + kDies + "key Form8 Esc\n";
const std::string kEscWithContinuesLeft = kIntoAFight + kDeath + "key Form8 Esc\n";
const std::string kEscWithNoneLeft =
    "given intContinues 0\n" + kIntoAFight + kDeath + "key Form8 Esc\n";
const std::string kEscLateInTheCountdown = kIntoAFight + kDeath + "wait 10500\nkey Form8 Esc\n";
const std::string kQuitGame = kIntoAFight + kDeath + "click Form8.Command2\n";
const std::string kCloseButton = kIntoAFight + kDeath + "close Form8\n";

INSTANTIATE_TEST_SUITE_P(
    GameOver, GameOverEnds,
    testing::Values(ScriptCase{"EscAtOnce", kEscAtOnce.c_str()},
                    ScriptCase{"EscWithContinuesLeft", kEscWithContinuesLeft.c_str()},
                    ScriptCase{"EscWithNoneLeft", kEscWithNoneLeft.c_str()},
                    ScriptCase{"EscLateInTheCountdown", kEscLateInTheCountdown.c_str()},
                    ScriptCase{"QuitGame", kQuitGame.c_str()},
                    ScriptCase{"CloseButton", kCloseButton.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
