// The fight on the shared rig: the dungeon open with the dagger bought (strength, attack and
// defense 5, 15 hit points, 2 herbs), driven by script lines on virtual time.
#include <gtest/gtest.h>

#include <string>

#include "shell/version.h"
#include "tests/dungeon/dungeon_rig.h"

namespace {

using dungeon_testing::DungeonRig;

// A step on level 1 meets the green lizard (encounter number 3) with 0.5 x 5 + 12 = 14.5 hit
// points, rounded to 14; the fight screen opens 1500 ms after the notice, and its monitor and
// its repaint tick once.
const std::string kLizard = R"(
random 0 0.0044444444444 0.5
key Form1 d
wait 1503
expect Form3.visible true
expect intMonMax 14
)";

// The door's flag brings the Hydra (no roll for the encounter, fixed hit points).
const std::string kHydra = R"(
given intPartFighter 1
random 0
key Form1 d
wait 1503
expect intBoss 1
)";

// On level 2 the door's flag brings Captain Chaos. A hero with 100 hit points outlasts a few of
// his blows.
const std::string kChaos = R"(
given intLevel 2
given intMyMax 100
given intMyCur 100
given intPartFighter 2
random 0
key Form1 d
wait 1503
expect intBoss 2
)";

struct Case {
    const char* name;
    std::string script;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FightCase : public testing::TestWithParam<Case> {};

TEST_P(FightCase, Plays) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(GetParam().script)) << rig.output();
}

// The hero's hit threshold: attack x weapon - defense x 1.2, rounded half to even, then at most
// 8 and at least 2. The dagger's factor is set to 0.5 and the lizard's defense to 0 so that the
// products are exact.
std::string heroThreshold(int att, const char* weaponAtt, const char* monDef, int chance) {
    return kLizard + "given intWeaponAtt " + weaponAtt + "\ngiven intMonDef " + monDef +
           "\ngiven intAtt " + std::to_string(att) +
           "\nrandom 0.99\nclick Form3.attack\nwait 1401\nexpect intChance " +
           std::to_string(chance) + "\nexpect Form3.message.caption Missed\n";
}

INSTANTIATE_TEST_SUITE_P(
    HeroThreshold, FightCase,
    testing::Values(Case{"OneAndAHalfRoundsToTwo", heroThreshold(3, "0.5", "0", 2)},
                    Case{"TwoAndAHalfRoundsToEvenTwo", heroThreshold(5, "0.5", "0", 2)},
                    Case{"ThreeAndAHalfRoundsToFour", heroThreshold(7, "0.5", "0", 4)},
                    Case{"BelowOneIsRaisedToTwo", heroThreshold(1, "0.5", "0.0625", 2)},
                    Case{"EightAndAHalfRoundsToEight", heroThreshold(17, "0.5", "0", 8)},
                    Case{"NineIsLoweredToEight", heroThreshold(37, "0.25", "0", 8)},
                    // The game's own example: 5 x 1.057 - 1.7 x 1.2 = 3.245.
                    Case{"CrystalSwordAgainstTheLizard", heroThreshold(5, "1.057", "1.7", 3)},
                    Case{"ARollEqualToTheThresholdHits", kLizard + R"(
given intAtt 7
given intWeaponAtt 0.5
given intMonDef 0
random 0.3 0
click Form3.attack
wait 1401
expect intChance 4
expect intRoll 4
expect Form3.message.caption The monster takes 1 of damage!!
expect intMonCur 13
)"},
                    Case{"ARollJustAboveTheThresholdMisses", kLizard + R"(
given intAtt 7
given intWeaponAtt 0.5
given intMonDef 0
random 0.30001
click Form3.attack
wait 1401
expect intChance 4
expect Form3.message.caption Missed
expect Form3.Timer5.enabled true
expect Form3.Timer4.enabled false
)"},
                    // With strength 10 and BloodHolder's Revenge (2.2) a hit does 1 to 23.
                    Case{"TheStrongestHitOfStrengthTen", kLizard + R"(
given intStr 10
given intWeaponStr 2.2
random 0 0.99999
click Form3.attack
wait 1401
expect intDamage 23
)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The monster's hit threshold: its attack x 2.85 - the hero's defense / 2, then at least 2 and
// at most 8. Skip Turn starts its turn; it strikes 1320 ms later.
std::string monsterThreshold(const char* monAtt, int def, int chance) {
    return kLizard + "given intMonAtt " + monAtt + "\ngiven intDef " + std::to_string(def) +
           "\nrandom 0.99\nclick Form3.skip\nwait 1319\nexpect intMonWait 5\nwait 1\n"
           "expect intChance " +
           std::to_string(chance) + "\nexpect Form3.message.caption The monster missed!!!\n";
}

INSTANTIATE_TEST_SUITE_P(
    MonsterThreshold, FightCase,
    testing::Values(Case{"LizardAgainstDefenseFour", monsterThreshold("2.8", 4, 6)},
                    Case{"RaisedToTwo", monsterThreshold("0.5", 10, 2)},
                    Case{"LoweredToEight", monsterThreshold("5", 5, 8)},
                    Case{"ARollEqualToTheThresholdHitsAndNoStrengthDoesOne", kLizard + R"(
given intMonAtt 2.8
given intDef 4
given intMonStr 0
random 0.5 0.99
click Form3.skip
wait 1320
expect intChance 6
expect intRoll 6
expect intDamage 1
expect Form3.message.caption The monster hits you 1 damage!!
expect intMyCur 14
expect intHurtWho 2
expect Form3.Timer4.enabled true
)"},
                    // The hero's flinch: hurt 180 ms after the blow, standing again 180 ms later.
                    Case{"TheHeroFlinches", kLizard + R"(
random 0 0.5
click Form3.skip
wait 1320
expect intDamage 3
expect Form3.message.caption The monster hits you 3 damage!!
wait 1
expect Form3.Label3.caption 12/15
wait 179
expect Form3.you(0).picture sword1(5)
wait 180
expect Form3.you(0).picture sword1(0)
expect intHurtWho 0
expect Form3.Timer4.enabled false
)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Items: herbs, the kinga potion's weakening once per fight, and a kill by the potion.
INSTANTIATE_TEST_SUITE_P(
    Items, FightCase,
    testing::Values(
        Case{"KingaWeakensOncePerFightAndItsKillIsFoundAtOnce", "given intKinga 2\n" + kLizard + R"(
given intMyCur 5
click Form3.item
expect Form3.herbbut.visible true
expect Form3.kingabut.visible true
expect Form3.kingabut.enabled true
expect Form3.kingabut.caption Kingas(2)
# Roll 5, damage 0.5 x 6 + 1 = 4, heal 5 + 6.5 + 1 = 12.5, rounded as a whole to 12.
random 0.5 0.5 0.5
click Form3.kingabut
expect intKinga 1
expect intKingaRoll 5
expect intDamage 4
expect intMonCur 10
expect intMonAtt 2.52
expect intMonStr 1.68
expect intKingaUsed 1
expect intMyCur 12
expect Form3.message.caption The Kinga Potion heals, weakens, and do 4 dmg at the enemy!!
expect Form3.kingabut.visible false
expect Form3.herbbut.visible false
expect Form3.Timer5.enabled true
# While the monster winds up the potion does nothing and its button stays; a herb only hides
# the buttons.
click Form3.item
click Form3.kingabut
expect intKinga 1
expect Form3.kingabut.visible true
click Form3.herbbut
expect intHerbs 2
expect Form3.kingabut.visible false
expect Form3.herbbut.visible false
# The lizard's threshold, weakened: 2.52 x 2.85 - 2.5 = 4.68, rounded to 5; a roll of 10 misses.
random 0.9
wait 1320
expect intChance 5
expect Form3.Timer5.enabled false
# The second potion: roll 2, the strong damage 0.5 x 30 + 10 = 25, but no second weakening.
random 0.125 0.5 0 0.5
click Form3.item
click Form3.kingabut
expect intKingaRoll 2
expect intDamage 25
expect intMonCur -15
expect intMonAtt 2.52
expect intMonStr 1.68
expect intMyCur 13
# The monitor's next tick is the kill, and it names the potion's damage.
wait 1
expect intMonCur 0
expect Form3.Label2.caption 0/14
expect Form3.Label2.forecolor 255,0,0
expect Form3.message.caption You hit 25 and kill the Monster!!
expect intReward 30
expect Form3.casher.visible true
expect Form3.casher.caption You got $30 for killing the monster!!
expect intCash 1230
expect intKingaUsed 0
expect Form3.Timer5.enabled false
expect Form3.Timer3.enabled false
expect Form3.skip.enabled false
expect Form3.attack.enabled false
expect Form3.Command2.enabled false
expect Form3.item.enabled false
expect Form3.Command1.visible true
# Close Window: back to the enabled dungeon.
click Form3.Command1
expect Form3.open false
expect intFighter 0
expect intMonCur 0
expect intMonMax 0
expect Form1.visible true
expect Form1.enabled true
)"},
        Case{"AHerbAtFullHealthKeepsTheRolledAmount", kLizard + R"(
random 0.25
click Form3.item
click Form3.herbbut
expect intHerbs 1
expect intHerbHeal 12
expect intMyCur 15
expect Form3.message.caption You eat a herb and heal 12 hp.
expect Form3.herbbut.visible false
expect Form3.Timer5.enabled true
)"},
        Case{"AHerbDuringTheSwingOnlyHidesTheButtons", kLizard + R"(
click Form3.item
click Form3.attack
click Form3.herbbut
expect intHerbs 2
expect Form3.herbbut.visible false
click Form3.item
click Form3.kingabut
expect Form3.kingabut.visible true
)"},
        Case{"NoHerbsLeftDisablesItsButtonForTheFight", "given intHerbs 1\n" + kLizard + R"(
random 0.5
click Form3.item
click Form3.herbbut
wait 1
expect intHerbs 0
expect Form3.herbbut.enabled false
expect Form3.herbbut.caption Herbs(0)
given intHerbs 3
wait 1
expect Form3.herbbut.enabled false
)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Defend raises the defense by 30 % rounded; the kill takes back 30 % of the saved defense,
// rounded again, which can change the defense for good.
std::string defend(int def, int raised, int restored) {
    return kLizard + "given intDef " + std::to_string(def) +
           "\nclick Form3.Command2\nexpect Form3.message.caption You temporarily increase your "
           "defense\nexpect intDef " +
           std::to_string(raised) + "\nexpect intDefSaved " + std::to_string(def) +
           "\nexpect intDefending 1\nexpect Form3.Command2.enabled false\nexpect "
           "Form3.Timer5.enabled true\nwait 5\nexpect Form3.Command2.enabled false\n"
           "given intMonCur 0\nwait 1\nexpect intDef " +
           std::to_string(restored) + "\nexpect intDefending 0\n";
}

INSTANTIATE_TEST_SUITE_P(
    Defend, FightCase,
    testing::Values(Case{"FiveToSixToFour", defend(5, 6, 4)},
                    Case{"SevenToNineToSeven", defend(7, 9, 7)},
                    Case{"FifteenToTwentyToSixteen", defend(15, 20, 16)},
                    // Just below the ceiling: rounded as ever.
                    Case{"JustBelowTheCeilingAsEver", defend(25205, 32766, 25204)},
                    // Cut short at 32767: only what was added goes.
                    Case{"CutShortAtTheCeiling", defend(25206, 32767, 25206)},
                    Case{"FarPastTheCeiling", defend(26005, 32767, 26005)},
                    Case{"AtTheCeiling", defend(32767, 32767, 32767)}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The Hydra and Captain Chaos: their moves, idle cycles and kills.
INSTANTIATE_TEST_SUITE_P(
    Bosses, FightCase,
    testing::Values(Case{"HydraParalysesAndOnlySkipTurnIsLeft", kHydra + R"(
expect Form3.enemypic.picture hydra
expect Form3.enemypic.top 390
expect Form3.enemypic.width 3750
expect Form3.Label2.caption 85/85
given intMyMax 40
given intMyCur 40
# Skip Turn starts the Hydra's turn and its idle cycle.
random 0 0.5 0.5
click Form3.skip
expect Form3.Timer6.enabled true
wait 699
expect Form3.enemypic.picture hydra
wait 1
expect Form3.enemypic.picture hydra2
wait 620
expect intBossMove 3
expect intDamage 12
expect intPara 1
expect Form3.message.caption Hydra hits you 12 and paralizes you for 1 turn!!
wait 1
expect Form3.attack.enabled false
expect Form3.Command2.enabled false
expect Form3.item.enabled false
expect Form3.skip.enabled true
wait 79
expect Form3.enemypic.picture hydra
expect Form3.Timer6.enabled false
click Form3.attack
expect Form3.Timer1.enabled false
random 0 0 0
click Form3.skip
expect intPara 0
wait 1
expect Form3.attack.enabled true
wait 1319
expect intBossMove 1
expect Form3.message.caption Hydra hits you 3 damage!!
random 0.99
click Form3.skip
wait 1320
expect Form3.message.caption Hydra Missed!!
)"},
                    Case{"HydraKillOpensLevelTwo", kHydra + R"(
given intDamage 7
given intMonCur 0
wait 1
expect Form3.message.caption You do 7 damage and kill Hydra!!
expect Form3.casher.caption You got $500 for killing Hydra!!
expect intCash 1700
expect intBoss 0
expect intLevel 2
expect intMonFin 260
expect Form1.doorlabel.caption 2
expect Form3.enemypic.top 720
expect intFighter 0
expect intPartFighter 0
expect intLastPosition Back
expect intChecker 1
expect Form1.Image3.visible true
expect Form1.Image7.visible false
expect Form3.Timer6.enabled false
expect Form1.visible false
click Form3.Command1
expect Form1.visible true
expect Form1.enabled true
)"},
                    // A Hydra idle tick that finds the hit picture does nothing and runs on.
                    Case{"HydraIdleWaitsForTheFlinch", kHydra + R"(
random 0 0
click Form3.attack
wait 1000
click Form3.skip
wait 401
expect Form3.message.caption Hydra takes 1 of damage!!
wait 180
expect Form3.enemypic.picture hydrahit
wait 119
expect Form3.enemypic.picture hydrahit
expect Form3.Timer6.enabled true
wait 61
expect Form3.enemypic.picture hydra
wait 638
expect Form3.enemypic.picture hydra
wait 1
expect Form3.enemypic.picture hydra2
)"},
                    Case{"ChaosIdleCycleAt330Ms", kChaos + R"(
expect Form3.enemypic.picture chaos1
expect Form3.Label2.caption 150/150
random 0.99
click Form3.skip
wait 700
expect Form3.enemypic.picture chaos2
expect Form3.Timer6.interval 330
wait 329
expect Form3.enemypic.picture chaos2
wait 1
expect Form3.enemypic.picture chaos3
wait 330
expect Form3.enemypic.picture chaos1
expect Form3.Timer6.enabled false
expect Form3.Timer6.interval 700
)"},
                    Case{"ChaosHealsAboveHisMaximumWithoutAFlinch", kChaos + R"(
random 0 0.16666667 0.5
click Form3.skip
wait 1320
expect intBossMove 3
expect intChaosHeal 45
expect intDamage 0
expect intMonCur 195
expect intMyCur 100
expect Form3.Timer4.enabled false
expect Form3.message.caption Captain Chaos heals 45 hp!!
wait 1
expect Form3.Label2.caption 195/150
expect Form3.Label2.forecolor 0,0,0
)"},
                    Case{"ChaosParalysingHit", kChaos + R"(
random 0 0.3333333 0.5
click Form3.skip
wait 1320
expect intBossMove 5
expect intPara 1
expect Form3.message.caption Cpt. Chaos hits you 17 damage and paralizes you!!
random 0 0.75 0.5
click Form3.skip
wait 1320
expect intBossMove 10
expect intPara 1
)"},
                    Case{"ChaosFirestorm", kChaos + R"(
random 0 0.5833333 0.5
click Form3.skip
wait 1320
expect intBossMove 8
expect intDamage 33
expect intMyCur 67
expect Form3.message.caption Cpt. Chaos uses the Firestorm and hits you 33dmg!!
)"},
                    Case{"ChaosPlainHitAndMiss", kChaos + R"(
random 0 0 0.5
click Form3.skip
wait 1320
expect intBossMove 1
expect Form3.message.caption Captain Chaos hits you 17 damage!!
random 0.99
click Form3.skip
wait 1320
expect Form3.message.caption Captain Chaos missed!!
)"},
                    // A blow that lands while Chaos shows his second idle frame: the flinch waits
                    // for the idle cycle to end, and only then does his turn start again.
                    Case{"ChaosFlinchWaitsForTheIdleCycle", kChaos + R"(
random 0 0.5 0.99
click Form3.attack
wait 700
click Form3.Command2
wait 700
expect Form3.enemypic.picture chaos2
wait 1
expect intMonCur 148
expect Form3.Timer4.enabled true
wait 180
expect Form3.enemypic.picture chaos2
wait 149
expect Form3.enemypic.picture chaos3
wait 290
expect Form3.message.caption Captain Chaos missed!!
expect Form3.Timer5.enabled false
wait 40
expect Form3.enemypic.picture chaos1
expect Form3.Timer6.enabled false
wait 61
expect Form3.enemypic.picture chaoshit
wait 180
expect Form3.enemypic.picture chaos1
expect Form3.Timer4.enabled false
expect Form3.Timer5.enabled true
expect Form3.Timer6.enabled true
)"},
                    Case{"ChaosKillKeepsLevelAndDoor", kChaos + R"(
given intDamage 9
given intMonCur -3
wait 1
expect Form3.message.caption You do 9 damage and kill Captain Chaos!!
expect Form3.casher.caption You got $1000 for killing Cpt. Chaos!!
expect intCash 2200
expect intBoss 0
expect intLevel 2
expect intMonFin 260
expect Form1.doorlabel.caption 1
expect Form3.enemypic.top 720
)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The end of a fight and what the next one inherits.
INSTANTIATE_TEST_SUITE_P(
    Outcome, FightCase,
    testing::Values(
        // The monster still flinches after the killing blow, but does not act again.
        Case{"AKilledMonsterFlinchesButDoesNotAct", kLizard + R"(
given intMonCur 1
random 0 0.5 0.5
given intAtt 20
click Form3.attack
wait 1402
expect Form3.casher.visible true
wait 180
expect Form3.enemypic.picture lizard1hit
wait 180
expect Form3.enemypic.picture lizard1
expect Form3.Timer4.enabled false
expect Form3.Timer5.enabled false
)"},
        // A fight closed in the middle of a swing leaves its count: the next swing goes on from
        // it and strikes sooner. The next fight opens in its design state.
        Case{"TheNextFightInherits", kLizard + R"(
random 0.99
click Form3.attack
click Form3.Command2
click Form3.item
wait 800
expect intSwing 4
given intMonCur 0
wait 1
click Form3.Command1
expect intSwing 4
random 0 0.0044444444444 0.5
key Form1 d
wait 1503
expect Form3.herbbut.visible false
expect Form3.Command2.enabled true
expect Form3.Command1.visible false
expect Form3.casher.visible false
expect Form3.you(0).visible true
expect intDefending 0
expect intMonCur 14
click Form3.attack
wait 200
expect intSwing 5
expect Form3.you(3).visible true
wait 400
expect intSwing 0
wait 1
expect Form3.message.caption Missed
)"},
        // The death: the box once, the fight screen hidden but open, the hero healed; the
        // hero's flinch finishes behind the box.
        Case{"DeathShowsTheBoxOnceAndTheGameOverScreen", kLizard + R"(
given intMyCur 1
click Form3.Command2
random 0 0.5
answer OK after 500
wait 1321
expect intMyCur 15
expect intFighter 0
expect intKingaUsed 0
expect intDefending 1
expect intDef 6
expect Form3.open true
expect Form3.visible false
expect Form8.visible true
expect Form3.you(0).picture sword1(0)
expect Form3.Timer4.enabled false
wait 1
expect Form3.Label3.caption 15/15
wait 5000
)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A Defend in force at the death is never given back: the next fight starts with the defense
// raised and Defend enabled, and a second Defend raises it again over the first.
TEST(FightDeath, DefendOutlivesTheDeathIntoTheNextFight) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(kLizard + R"(
given intMyCur 1
click Form3.Command2
expect intDef 6
random 0 0.5
wait 1321
expect Form8.visible true
click Form8.Command1
expect Form3.open false
expect intDefending 1
expect intDefSaved 5
expect intDef 6
)" + kLizard + R"(
wait 1
expect Form3.Command2.enabled true
click Form3.Command2
expect intDef 8
expect intDefSaved 6
expect Form3.Command2.enabled false
given intMonCur 0
wait 1
expect intDef 6
expect intDefending 0
)")) << rig.output();
}

// The same at the ceiling: the first raise, cut short at 32767, outlives the death; the second
// adds nothing, so the kill takes nothing back and the defense stays at 32767, as a defense of 5
// stays at 6 above.
TEST(FightDeath, DefendCutShortAtTheCeilingOutlivesTheDeath) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(kLizard + R"(
given intDef 26005
given intMyCur 1
click Form3.Command2
expect intDef 32767
random 0 0.5
wait 1321
expect Form8.visible true
click Form8.Command1
expect intDefending 1
expect intDefSaved 26005
expect intDef 32767
)" + kLizard + R"(
wait 1
click Form3.Command2
expect intDef 32767
expect intDefSaved 32767
given intMonCur 0
wait 1
expect intDef 32767
expect intDefending 0
)")) << rig.output();
}

// A paralysing blow that kills: the hero comes back from the continue free to act.
TEST(FightDeath, AHeroKilledByAParalysingBlowContinuesUnparalysed) {
    DungeonRig rig;
    EXPECT_TRUE(rig.run(kHydra + R"(
given intMyCur 3
random 0 0.5 0.5
click Form3.skip
wait 1321
expect intPara 1
expect Form8.visible true
click Form8.Command1
expect intPara 0
expect intBoss 0
expect intFighter 0
expect Form1.visible true
expect Form1.enabled true
)")) << rig.output();
}

TEST(FightDeath, TheBoxIsShownOncePerDeath) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run(kLizard + R"(
given intMyCur 1
random 0 0.5
answer OK after 2000
click Form3.skip
wait 1400
)"));
    EXPECT_EQ(rig.host().boxes.size(), 1u);
    EXPECT_EQ(rig.host().boxes.front(), "O well, you died...|Game Over");
}

TEST(FightEsc, NoLeavesTheFightGoingOnBehindTheBoxAndYesEndsTheGame) {
    DungeonRig rig;
    ASSERT_TRUE(rig.run(kLizard + R"(
random 0.99
click Form3.attack
answer No after 1500
key Form3 Esc
expect intAnswer 7
expect Form3.message.caption Missed
expect Form3.Timer5.enabled true
answer Yes
key Form3 Esc
expect intAnswer 6
)"));
    EXPECT_NE(rig.output().find("box \"Pressing escape will make you leave the game. Are you sure "
                                "you wanna do that?\" \"Vandrosk " VANDROSK_VERSION "\" -> No"),
              std::string::npos);
    EXPECT_NE(rig.output().find("end"), std::string::npos);
    EXPECT_TRUE(rig.game().runtime.ended());
}

}  // namespace
