// The encounter check after each step, the encounter and find tables on both levels, and the
// encounter notice from its opening to the fight or back to the dungeon.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "session/game_session.h"
#include "tests/dungeon/dungeon_rig.h"
#include "ui/headless/headless_host.h"

namespace {

using dungeon_testing::DungeonRig;
using ui::Integer;

// The draw that makes a rounded roll of `span` * U + `base` come out at `value` (the top end
// needs a U just below 1).
double drawFor(int value, int span, int base) {
    // A roll at the very top would need U = 1, so a U just under 1 is used instead. For example,
    // drawFor(227, 225, 2) gives 225 * (1 - 1e-12) + 2, which is just under 227 and rounds to 227.
    if (value == span + base) return 1.0 - 1e-12;
    // Below the top, (value - base) / span makes span * U + base come out exactly at value, so the
    // rounding rule never matters. For example, drawFor(45, 225, 2) = 43/225, and 225 * 43/225 + 2
    // = 45.
    return double(value - base) / span;
}

// Queues one check's draws (one reseed, then the encounter roll) and makes a step.
testing::AssertionResult stepRolling(DungeonRig& rig, int roll) {
    // Leftover draws are dropped so that the check reads exactly the two draws queued here, in
    // order.
    rig.random().clear();
    // A reseed draw of 0 means a single reseed, as the EncounterCheck cases show.
    rig.random().queue(0);
    // The span comes from intMonFin, so one roll number means the same on both levels: 225 (rolls
    // 2 to 227) before the Hydra and 260 (rolls 2 to 262) after it.
    rig.random().queue(drawFor(roll, rig.state().intMonFin, 2));
    // The key makes the step, and the one-millisecond wait lets the encounter check run.
    return rig.run("key Form1 s\nwait 1\n");
}

// ---- the encounter table, per level ---------------------------------------------------------

struct RollCase {
    // 1 or 2. Level 2 is reached by reporting the Hydra's kill first.
    int level;
    int roll;
    const char* text;  // null: nothing happens
    const char* picture;
};

// Names each instantiated case in gtest's output by its level and roll.
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << "level " << c.level << " roll " << c.roll;
}

class EncounterTable : public testing::TestWithParam<RollCase> {};

TEST_P(EncounterTable, Roll) {
    const RollCase& c = GetParam();
    DungeonRig rig;
    // The Hydra's kill is what raises intMonFin to 260 and switches the table.
    if (c.level == 2) rig.bossKilled(1);
    ASSERT_TRUE(stepRolling(rig, c.roll));
    // The roll is kept in intFighter whether or not a monster comes.
    EXPECT_EQ(rig.state().intFighter, c.roll);
    // The test expects Timer6 to be off once the step's check has run.
    EXPECT_FALSE(rig.game().Form1.ui().Timer6.enabled());
    // Both queued draws were consumed by the check.
    EXPECT_EQ(rig.random().queued(), 0u);
    // An empty roll opens no notice and leaves the dungeon enabled for the next step.
    if (!c.text) {
        EXPECT_TRUE(rig.run("expect Form2.open false\nexpect Form1.enabled true\n"));
        return;
    }
    // A monster notice disables the dungeon but keeps it visible. It shows every ordinary monster
    // at width 1455, and intCheck1 0 and intBossOr 0 mark it as neither a find nor a boss.
    EXPECT_TRUE(rig.run(std::string("expect Form2.visible true\n"
                                    "expect Form1.enabled false\n"
                                    "expect Form1.visible true\n"
                                    "expect Form2.Label1.caption ") +
                        c.text + "\nexpect Form2.monsterpic.picture " + c.picture +
                        "\nexpect Form2.monsterpic.width 1455\n"
                        "expect intCheck1 0\n"
                        "expect intBossOr 0\n"));
}

// The captions are compared verbatim, so their wording, including "a Infested Beast", must stay as
// the game writes it.
const char* kGreen = "You were attacked by a green lizard!!";
const char* kDark = "You were attacked by a dark lizard!!";
const char* kDemon = "You were attacked by a Demon Eagle!!";
const char* kGray = "You were attacked by a Gray Demon Eagle!!";
const char* kSlug = "You were attacked by a Giant Slug!!";
const char* kPoison = "You were attacked by a Poisoned Lizard!!";
const char* kBeast = "You were attacked by a Infested Beast!!";

// On level 2 the lizard and eagle rows turn dark and gray, the slug and the poisoned lizard stay,
// and the beast is added at 233 and 243. Each empty roll sits next to a monster roll or at an end
// of the range.
const RollCase kRolls[] = {
    {1, 3, kGreen, "lizard1"},
    {1, 15, kGreen, "lizard1"},
    {1, 25, kGreen, "lizard1"},
    {1, 12, kDemon, "eagle1"},
    {1, 34, kDemon, "eagle1"},
    {1, 45, kSlug, "slug"},
    {1, 56, kSlug, "slug"},
    {1, 92, kPoison, "lizard2"},
    {1, 2, nullptr, nullptr},
    {1, 4, nullptr, nullptr},
    {1, 24, nullptr, nullptr},
    {1, 226, nullptr, nullptr},
    {1, 227, nullptr, nullptr},
    {2, 3, kDark, "darklizard"},
    {2, 15, kDark, "darklizard"},
    {2, 25, kDark, "darklizard"},
    {2, 12, kGray, "grayeagle"},
    {2, 34, kGray, "grayeagle"},
    {2, 45, kSlug, "slug"},
    {2, 56, kSlug, "slug"},
    {2, 92, kPoison, "lizard2"},
    {2, 233, kBeast, "infestedbeast"},
    {2, 243, kBeast, "infestedbeast"},
    {2, 2, nullptr, nullptr},
    {2, 227, nullptr, nullptr},
    {2, 234, nullptr, nullptr},
    {2, 262, nullptr, nullptr},
};

// The cases carry no name generator, so gtest numbers them and prints them through PrintTo.
INSTANTIATE_TEST_SUITE_P(Rolls, EncounterTable, testing::ValuesIn(kRolls));

// The roll is rounded half to even: the ends of the range are reached, never passed.
TEST(EncounterRoll, RangeAndRounding) {
    // The cases check the rounding ties. At level 1, 0.5/225 gives 2.5, which rounds to 2. 1.5/225
    // gives 3.5, which rounds to 4, and 2.5/225 gives 4.5, which also rounds to 4. 0.5 gives
    // 114.5, which rounds to 114, while at level 2, 0.5 gives exactly 132.
    struct {
        int level;
        double draw;
        int roll;
    } cases[] = {
        {1, 0.0, 2},           {1, 0.5 / 225, 2},     {1, 1.5 / 225, 4},
        {1, 2.5 / 225, 4},     {1, 0.999999999, 227}, {2, 0.0, 2},
        {2, 0.999999999, 262}, {1, 0.5, 114},         {2, 0.5, 132},
    };
    // Each case gets a fresh rig, so the level and the queued draws never carry over from one case
    // to the next.
    for (const auto& c : cases) {
        DungeonRig rig;
        if (c.level == 2) rig.bossKilled(1);
        // The first draw is the reseed count and the second is the encounter roll.
        rig.random().queue(0);
        rig.random().queue(c.draw);
        // Any step direction triggers the same check.
        ASSERT_TRUE(rig.run("key Form1 d\nwait 1\n"));
        EXPECT_EQ(rig.state().intFighter, c.roll) << c.level << " " << c.draw;
    }
}

// ---- the find roll and its table ------------------------------------------------------------

struct FindCase {
    int roll;
    const char* text;  // null: no notice
    const char* picture;
    // The expected gain in cash; intCash starts at 1200 in the rig.
    int cash;
    int herbs;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << "find roll " << c.roll;
}

// Expands each group of rolls into one case per roll, all sharing that group's text, picture and
// gains.
std::vector<FindCase> findCases() {
    std::vector<FindCase> out;
    auto add = [&](std::initializer_list<int> rolls, const char* text, const char* picture,
                   int cash, int herbs) {
        for (int r : rolls)
            out.push_back({r, text, picture, cash, herbs});
    };
    add({12, 18, 21, 46, 56, 90, 91, 112}, "You just found $30 dollars on the ground!!", "cash", 30,
        0);
    add({11, 44, 76, 98, 113, 137}, "You just found $50 dollars on the ground!!", "cash", 50, 0);
    add({8, 49, 81, 97}, "You just found $100 dollars on the ground!!", "cash", 100, 0);
    add({126}, "You just found $500 dollars on the ground!!!", "cash", 500, 0);
    add({16, 111, 145}, "You just found a herb on the ground!!", "herb", 0, 1);
    // These rolls give no notice and no gain. They include 2 and 152, the two ends of the find
    // range (span 150, base 2).
    add({2, 3, 10, 13, 100, 151, 152}, nullptr, nullptr, 0, 0);
    return out;
}

class FindTable : public testing::TestWithParam<FindCase> {};

TEST_P(FindTable, Roll) {
    const FindCase& c = GetParam();
    DungeonRig rig;
    rig.random().queue(0);
    // 76 is one of the find numbers, so the check goes on to draw the find roll.
    rig.random().queue(drawFor(76, 225, 2));
    rig.random().queue(drawFor(c.roll, 150, 2));
    ASSERT_TRUE(rig.run("key Form1 a\nwait 1\n"));
    // All three draws were consumed, the find roll included.
    EXPECT_EQ(rig.random().queued(), 0u);
    EXPECT_EQ(rig.state().intFighter, 76);
    // Form1 keeps the last find roll in intFindRoll.
    EXPECT_EQ(rig.game().Form1.intFindRoll, c.roll);
    EXPECT_EQ(rig.state().intCash, 1200 + c.cash);
    EXPECT_EQ(rig.state().intHerbs, 2 + c.herbs);
    // An empty find opens no notice, and intCheck1 stays 0.
    if (!c.text) {
        EXPECT_TRUE(
            rig.run("expect Form2.open false\n"
                    "expect Form1.enabled true\n"
                    "expect intCheck1 0\n"));
        return;
    }
    // intCheck1 1 marks the notice as a find, not a monster.
    EXPECT_TRUE(rig.run(std::string("expect Form2.visible true\n"
                                    "expect Form1.enabled false\n"
                                    "expect intCheck1 1\n"
                                    "expect Form2.Label1.caption ") +
                        c.text + "\nexpect Form2.monsterpic.picture " + c.picture + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Rolls, FindTable, testing::ValuesIn(findCases()));

// Each of the seven find numbers makes the find roll; their neighbours do not.
TEST(FindRoll, MadeForTheFindNumbersOnly) {
    // The third draw gives find roll 126, the $500 find, so cash of 1700 proves the find roll was
    // made.
    for (int number : {23, 62, 76, 77, 89, 100, 177}) {
        DungeonRig rig;
        rig.random().queue(0);
        rig.random().queue(drawFor(number, 225, 2));
        rig.random().queue(drawFor(126, 150, 2));
        ASSERT_TRUE(rig.run("key Form1 w\nwait 1\n"));
        EXPECT_EQ(rig.state().intCash, 1700) << number;
        EXPECT_EQ(rig.game().Form1.intFindRoll, 126) << number;
    }
    // The third draw is left in the queue, and intFindRoll keeps its starting 0.
    for (int number : {22, 24, 61, 63, 78, 99, 101, 176, 178}) {
        DungeonRig rig;
        rig.random().queue(0);
        rig.random().queue(drawFor(number, 225, 2));
        rig.random().queue(0.5);
        ASSERT_TRUE(rig.run("key Form1 w\nwait 1\n"));
        EXPECT_EQ(rig.random().queued(), 1u) << number;  // no find roll drawn
        EXPECT_EQ(rig.game().Form1.intFindRoll, 0) << number;
    }
}

// Cash and herbs never pass 32767.
TEST(FindRoll, FindsSaturate) {
    DungeonRig rig;
    // 32700 plus the $100 of roll 8 would give 32800, so cash stops at 32767.
    rig.state().intCash = 32700;
    rig.random().queue(0);
    rig.random().queue(drawFor(23, 225, 2));
    rig.random().queue(drawFor(8, 150, 2));
    // The 1500 ms wait lets the find notice close and re-enable the dungeon before the next step.
    ASSERT_TRUE(rig.run("key Form1 w\nwait 1\nexpect intCash 32767\nwait 1500\n"));
    // With herbs at the top already, the herb find of roll 16 adds nothing, and cash stays capped.
    rig.state().intHerbs = 32767;
    rig.random().queue(0);
    rig.random().queue(drawFor(23, 225, 2));
    rig.random().queue(drawFor(16, 150, 2));
    ASSERT_TRUE(rig.run("key Form1 w\nwait 1\nexpect intHerbs 32767\nexpect intCash 32767\n"));
}

// ---- the notice -----------------------------------------------------------------------------

TEST(EncounterNotice, AMonsterNoticeEndsInTheFightAfter1500ms) {
    DungeonRig rig;
    rig.random().queue(0);
    rig.random().queue(drawFor(45, 225, 2));
    EXPECT_TRUE(
        rig.run("key Form1 w\n"
                "wait 1\n"
                "expect Form2.visible true\n"
                "expect Form2.left 3225\n"
                "expect Form2.top 2400\n"
                "expect Form2.width 5910\n"
                "expect Form2.height 3705\n"
                "expect Form2.Label1.fontbold true\n"
                "expect Form2.Label1.backcolor 224,224,224\n"
                "expect Form2.monsterpic.left 2280\n"
                "expect Form2.monsterpic.height 1575\n"
                "expect Form2.slug.visible false\n"
                "expect Form2.Timer1.interval 1500\n"
                "expect Form1.enabled false\n"
                // No step while the notice is up.
                "key Form1 w\n"
                "expect IntY 6050\n"
                "wait 1499\n"
                "expect Form2.visible true\n"
                "expect Form3.open false\n"
                "wait 1\n"
                "expect Form2.open false\n"
                "expect Form1.visible false\n"
                "expect Form1.enabled false\n"
                "expect Form3.visible true\n"
                "expect intFighter 45\n"
                "expect intBoss 0\n"));
    // Besides the runtime values checked above, the notice's design has no border, no taskbar
    // entry and a 224,224,224 back colour.
    const ui::Screen& notice = rig.game().Form2;
    EXPECT_EQ(notice.design().border, ui::Border::None);
    EXPECT_FALSE(notice.design().showInTaskbar);
    EXPECT_EQ(notice.design().back, (ui::Color{224, 224, 224}));
}

TEST(EncounterNotice, AFindNoticeReturnsToTheDungeon) {
    DungeonRig rig;
    // Herbs start at 0 so that the herb of roll 111 shows as exactly 1.
    rig.state().intHerbs = 0;
    rig.random().queue(0);
    rig.random().queue(drawFor(100, 225, 2));
    rig.random().queue(drawFor(111, 150, 2));
    EXPECT_TRUE(
        rig.run("key Form1 w\n"
                "wait 1\n"
                "expect intHerbs 1\n"
                "expect intCheck1 1\n"
                "expect Form1.enabled false\n"
                "wait 1500\n"
                "expect Form2.open false\n"
                "expect intCheck1 0\n"
                "expect Form1.enabled true\n"
                "expect Form1.visible true\n"
                "expect Form3.open false\n"
                // The hero walks on.
                "random 0 0\n"
                "key Form1 w\n"
                "expect IntY 5910\n"));
}

// The pending boss comes whatever the random numbers; the reseeding still happens.
TEST(EncounterNotice, TheHydraFromTheDoorFlag) {
    DungeonRig rig;
    // A pending door flag makes the next check bring the Hydra.
    rig.state().intPartFighter = 1;
    rig.random().queue(0.5);  // nearest(33.5) = 34 reseeds
    rig.random().queue(0.0);  // left over: no roll is drawn
    EXPECT_TRUE(
        rig.run("key Form1 s\n"
                "wait 1\n"
                "expect intReseed 35\n"
                "expect intFighter 500\n"
                "expect intPartFighter 0\n"
                "expect Form2.Label1.caption Level 1 Boss - Hydra\n"
                "expect Form2.monsterpic.picture hydra\n"
                "expect Form2.monsterpic.width 1555\n"
                "expect intBossOr 1\n"
                "wait 1500\n"
                "expect Form3.visible true\n"
                "expect intBoss 1\n"
                "expect intBossOr 0\n"));
    // The leftover draw is still queued: a boss takes no encounter roll.
    EXPECT_EQ(rig.random().queued(), 1u);
    // After a lost fight and a continue, the second Hydra notice is built anew: 1555 again.
    vandrosk::Game& g = rig.game();
    // This stands in for a lost fight and a continue: the fight closes, the hero returns to the
    // start, and the dungeon is shown and enabled again.
    g.runtime.dispatch([&] {
        g.Form3.close();
        g.Form1.backToStart();
        g.Form1.show();
        g.Form1.setEnabled(true);
    });
    // The flag is raised again by hand, as the door would raise it.
    rig.state().intPartFighter = 1;
    EXPECT_TRUE(
        rig.run("key Form1 w\n"
                "wait 1\n"
                "expect Form2.monsterpic.width 1555\n"
                "expect Form2.Label1.caption Level 1 Boss - Hydra\n"));
}

TEST(EncounterNotice, CaptainChaosFromTheDoorFlag) {
    DungeonRig rig;
    // Captain Chaos needs level 2, and the door flag 2 that goes with it.
    rig.bossKilled(1);
    rig.state().intPartFighter = 2;
    EXPECT_TRUE(
        rig.run("random 0\n"
                "key Form1 s\n"
                "wait 1\n"
                "expect intFighter 600\n"
                "expect intPartFighter 0\n"
                "expect Form2.Label1.caption Level 2 Boss - Captain Chaos\n"
                "expect Form2.monsterpic.picture chaos\n"
                "expect Form2.monsterpic.width 1455\n"
                "expect Form2.chaos.picture chaos\n"
                "expect intBossOr 2\n"
                "wait 1500\n"
                "expect intBoss 2\n"
                "expect intBossOr 0\n"
                "expect Form1.visible false\n"));
}

// The notice's stores hold one picture each, and the check copies the store's own picture:
// "shows store X" is the identity of the picture.
TEST(EncounterNotice, StoresAndPictureIdentity) {
    DungeonRig rig;
    vandrosk::NoticeControls& n = rig.game().Form2.ui();
    for (const char* name : {"lizard1", "darklizard", "eagle1", "grayeagle", "slug", "lizard2",
                             "infestedbeast", "hydra", "chaos", "cash", "herb"}) {
        // store() looks a store up by name and returns null for an unknown name, as checked below.
        ui::Control* store = n.store(name);
        ASSERT_NE(store, nullptr) << name;
        EXPECT_EQ(store->kind(), ui::Kind::Store);
        EXPECT_FALSE(store->visible());
        ASSERT_TRUE(store->picture()) << name;
        // Each store's picture records the store's own name as its origin.
        EXPECT_EQ(store->picture()->origin, name);
    }
    EXPECT_EQ(n.store("chaos")->picture()->asset, "chaos1");
    EXPECT_EQ(n.store("hydra")->picture()->width, 250);
    EXPECT_EQ(n.store("nothing"), nullptr);
    // The notice is closed and the dungeon enabled before the step, so the check then opens the
    // notice itself.
    rig.game().Form2.close();
    rig.game().Form1.setEnabled(true);
    rig.random().queue(0);
    rig.random().queue(drawFor(92, 225, 2));
    ASSERT_TRUE(rig.run("key Form1 w\nwait 1\n"));
    vandrosk::NoticeControls& shown = *rig.game().Form2.peek();
    // Pointer equality: monsterpic shows the very picture object held by the lizard2 store.
    EXPECT_EQ(shown.monsterpic.picture(), shown.store("lizard2")->picture());
}

// ---- the reseeding ---------------------------------------------------------------------------

// A generator that yields given draws and counts the reseeds.
class CountingRandom : public ui::Random {
  public:
    std::deque<double> draws;
    int reseeds = 0;
    double next() override {
        // An empty queue yields 0, the lowest draw.
        if (draws.empty()) return 0;
        double d = draws.front();
        draws.pop_front();
        return d;
    }
    // Only counts the reseeds; the queued draws are left as they are.
    void reseed() override { ++reseeds; }
};

// The cases fit reseeds = nearest(65 * draw + 1). For example, 0.5/65 gives 1.5, which rounds to
// 2, 0.49/65 gives 1.49, which rounds to 1, and 0.999999 gives about 66.
TEST(EncounterCheck, ReseedsOneTo66TimesBeforeTheRoll) {
    struct {
        double draw;
        int reseeds;
    } cases[] = {{0.0, 1}, {0.49 / 65, 1}, {0.5 / 65, 2}, {0.5, 34}, {0.999999, 66}};
    for (const auto& c : cases) {
        CountingRandom random;
        // Builds the session directly instead of through DungeonRig, so that the counting
        // generator is passed in by reference and can be inspected afterwards.
        vandrosk::Session<ui::HeadlessHost, CountingRandom&> session(random);
        ui::Runtime& runtime = session.runtime;
        ui::HeadlessHost& host = session.host;
        vandrosk::Game& game = session.game;
        game.state.intMyMax = 15;
        runtime.dispatch([&] { game.Form1.show(); });
        // The second draw of 0 gives roll 2, so nothing follows the check.
        random.draws = {c.draw, 0.0};
        runtime.keyPress(game.Form1, 'w');
        host.wait(1);
        EXPECT_EQ(random.reseeds, c.reseeds) << c.draw;
        // The test expects intReseed to end one above the number of reseeds.
        EXPECT_EQ(game.Form1.intReseed, c.reseeds + 1) << c.draw;
        EXPECT_TRUE(random.draws.empty());
        EXPECT_EQ(game.state.intFighter, 2);
    }
}

}  // namespace
