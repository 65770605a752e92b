// The status panel: opening over the status icon and closing over the dungeon's floor, its
// refresh, Use (a herb outside fights) and the hidden hot spot. Its Store button is played from
// the title screen in tests/scripts/status_store.vds.
#include <gtest/gtest.h>

#include <string>

#include "shell/game.h"
#include "tests/dungeon/dungeon_rig.h"

namespace {

using dungeon_testing::DungeonRig;
using dungeon_testing::ScriptCase;

class StatusPanel : public testing::TestWithParam<ScriptCase> {};

TEST_P(StatusPanel, Case) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(GetParam().script));
    EXPECT_FALSE(rig.game().runtime.ended());
}

const ScriptCase kCases[] = {
    {"OpensBesideTheWindowsCornerOnEveryMoveOverTheIcon",
     "hover Form1.Image10\n"
     "expect Form4.visible true\n"
     "expect Form4.left 100\n"
     "expect Form4.top 400\n"
     "wait 1\n"
     "expect Form4.str.caption 5\n"
     "expect Form4.att.caption 5\n"
     "expect Form4.def.caption 5\n"
     "expect Form4.hp.caption 15/15\n"
     "expect Form4.herbs.caption 2\n"
     // Moved along with the window; open already, it is only placed again, not rebuilt.
     "move Form1 1500 900\n"
     "hover Form1.Image10\n"
     "expect Form4.left 1600\n"
     "expect Form4.top 1300\n"
     "expect Form4.str.caption 5\n"},
    {"ClosesOnlyOverTheFloor",
     "hover Form1.Image10\n"
     "hover Form1.Image3\n"
     "hover Form1.Label1\n"
     "hover Form1.door\n"
     "hover Form1.doorlabel\n"
     "expect Form4.visible true\n"
     "hover Form1\n"
     "expect Form4.open false\n"
     "hover Form1\n"
     "expect Form4.open false\n"
     // Every opening rebuilds it: its numbers show from the next tick.
     "hover Form1.Image10\n"
     "expect Form4.str.caption \n"
     "wait 1\n"
     "expect Form4.str.caption 5\n"},
    {"ShowsValuesChangedElsewhereWithinATick",
     "hover Form1.Image10\n"
     "given intStr 12\ngiven intAtt 3\ngiven intDef 9\ngiven intMyCur 7\ngiven intMyMax 30\n"
     "given intHerbs 6\n"
     "wait 1\n"
     "expect Form4.str.caption 12\n"
     "expect Form4.att.caption 3\n"
     "expect Form4.def.caption 9\n"
     "expect Form4.hp.caption 7/30\n"
     "expect Form4.herbs.caption 6\n"},
    // 0.25 * 10 + 10 + 5 = 17.5 rounds to the even 18. The fight's herb rounds the gain on its
    // own (12.5 to 12) and gives 17 for the same draw.
    {"UseRoundsTheGainTogetherWithTheHitPoints",
     "given intMyCur 5\ngiven intMyMax 40\n"
     "hover Form1.Image10\n"
     "wait 1\n"
     "random 0.25\n"
     "click Form4.command1\n"
     "expect intMyCur 18\n"
     "expect intHerbs 1\n"
     // Under the cap the label follows at the next tick.
     "expect Form4.hp.caption 5/40\n"
     "wait 1\n"
     "expect Form4.hp.caption 18/40\n"
     "expect Form4.herbs.caption 1\n"},
    {"UseAtTheCapShowsTheCapAtOnce",
     "given intMyCur 35\ngiven intMyMax 40\n"
     "hover Form1.Image10\n"
     "wait 1\n"
     "random 0\n"
     "click Form4.command1\n"
     "expect intMyCur 40\n"
     "expect Form4.hp.caption 40/40\n"
     "expect intHerbs 1\n"},
    {"UseAtFullHitPointsStillEatsTheHerb",
     "hover Form1.Image10\n"
     "random 0.9\n"
     "click Form4.command1\n"
     "expect intMyCur 15\n"
     "expect intHerbs 1\n"
     "random 0\n"
     "click Form4.command1\n"
     "expect intHerbs 0\n"
     "expect intMyCur 15\n"},
    {"TheHotSpotOverHpOnlyShowsItsBox",
     "given intMyCur 9\n"
     "hover Form1.Image10\n"
     "wait 1\n"
     "click Form4.Label6\n"
     "expect intMyCur 9\n"
     "expect intHerbs 2\n"
     "expect Form4.visible true\n"
     "expect Form4.hp.caption 9/15\n"
     "expect Form1.enabled true\n"},
};

INSTANTIATE_TEST_SUITE_P(StatusPanel, StatusPanel, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatusPanelUse, WithoutHerbsNothingHappensAndNothingIsDrawn) {
    DungeonRig rig;
    ASSERT_TRUE(
        rig.run("given intHerbs 0\ngiven intMyCur 3\n"
                "hover Form1.Image10\n"
                "random 0.5\n"
                "click Form4.command1\n"
                "expect intHerbs 0\n"
                "expect intMyCur 3\n"));
    EXPECT_EQ(rig.random().queued(), 1u);
}

TEST(StatusPanelHotSpot, SaysNiceTryInABoxWithoutTitle) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run("hover Form1.Image10\nanswer OK\nclick Form4.Label6\n"));
    EXPECT_EQ(rig.output(), "box \"Haha, nice try...\" \"\" -> OK\n");
}

// While a notice is up the dungeon takes no mouse: the icon does not open the panel, and the
// floor does not close it.
TEST(StatusPanelNotice, TheDisabledDungeonNeitherOpensNorClosesThePanel) {
    DungeonRig rig;
    EXPECT_TRUE(
        rig.run("random 0 0.40\nkey Form1 s\nwait 1\n"
                "expect Form1.enabled false\n"
                "hover Form1.Image10\n"
                "expect Form4.open false\n"));
    DungeonRig other;
    EXPECT_TRUE(
        other.run("hover Form1.Image10\n"
                  "random 0 0.40\nkey Form1 s\nwait 1\n"
                  "hover Form1\n"
                  "expect Form4.visible true\n"));
}

}  // namespace
