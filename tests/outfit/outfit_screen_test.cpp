// The outfitting screen on the headless host: the visits after Start Game ("&Store"), Timer2's
// single read-back, the box without a weapon, and the layout of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "outfit/outfit_screen.h"
#include "session/game_session.h"

namespace {

using ui::Color;
using ui::Control;
using ui::Single;
using vandrosk::GameState;
using vandrosk::OutfitControls;

// The game on virtual time, opened at the outfitting screen as "&New Game" leaves it.
class OutfitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.start();
        ASSERT_TRUE(runtime.click(game.Form5.ui().mnuNew));
        host.wait(1);
    }

    OutfitControls& c() { return *game.Form6.peek(); }
    vandrosk::OutfitScreen& screen() { return game.Form6; }
    GameState& state() { return game.state; }

    // A click the screen takes, then one tick of Timer1 to refresh the labels.
    void click(Control& control) {
        ASSERT_TRUE(runtime.click(control)) << control.fullName();
        host.wait(1);
    }

    // Chooses the $200 sword and starts the game.
    void startWithSword() {
        click(c().Option1[1]);
        click(c().sendinginfo);
    }

    vandrosk::GameSession session{1};
    ui::ScriptedRandom& random = session.random;
    ui::Runtime& runtime = session.runtime;
    ui::HeadlessHost& host = session.host;
    vandrosk::Game& game = session.game;
};

TEST_F(OutfitTest, StoreReopensTheScreenInTheContinuingState) {
    click(c().plusstr);
    click(c().pluskingas);
    startWithSword();
    ASSERT_FALSE(screen().visible());

    // "&Store" shows the screen again over the dungeon.
    game.Form6.show();
    host.wait(1);
    EXPECT_TRUE(screen().visible());
    EXPECT_TRUE(game.Form1.visible());
    EXPECT_TRUE(game.Form1.enabled());
    EXPECT_EQ(c().sendinginfo.caption(), "&Continue Game");
    EXPECT_TRUE(c().Option1[1].value());
    EXPECT_EQ(c().strenght.caption(), "6");

    // Stat points can no longer be sold; the refused click changes nothing.
    for (Control* minus : {&c().minusstr, &c().minusatt, &c().minusdef, &c().minushp}) {
        EXPECT_FALSE(minus->enabled()) << minus->name();
        EXPECT_FALSE(runtime.click(*minus)) << minus->name();
    }
    EXPECT_EQ(screen().intShopStr, 6);

    // Supplies still sell, and stats still buy.
    const ui::Integer cash = state().intCash;
    click(c().minusherbs);
    click(c().minuskingas);
    EXPECT_EQ(state().intHerbs, 1);
    EXPECT_EQ(state().intKinga, 0);
    EXPECT_EQ(state().intCash, cash + 150);
    click(c().plusstr);
    EXPECT_EQ(screen().intShopStr, 7);

    // Continue Game stores again and hides the screen; the state stays the continuing one.
    click(c().sendinginfo);
    EXPECT_FALSE(screen().visible());
    EXPECT_TRUE(game.Form1.visible());
    EXPECT_EQ(state().intStr, 7);
    EXPECT_EQ(state().intKinga, 0);
    EXPECT_EQ(state().intSwords, 2);
    EXPECT_EQ(screen().intStarted, 1);
    EXPECT_EQ(c().sendinginfo.caption(), "&Continue Game");
    EXPECT_FALSE(c().minusstr.enabled());
}

TEST_F(OutfitTest, HitPointsBoughtLaterRaiseTheMaximumOnly) {
    startWithSword();
    EXPECT_EQ(state().intMyMax, 15);
    state().intMyCur = 7;  // the hero has been hurt in the dungeon

    game.Form6.show();
    host.wait(1);
    click(c().plushp);
    click(c().plushp);
    click(c().sendinginfo);
    EXPECT_EQ(state().intMyMax, 17);
    EXPECT_EQ(state().intMyCur, 7);
}

TEST_F(OutfitTest, Timer2ReadsTheHeroBackOnceAfterStartGame) {
    startWithSword();  // its wait lets Timer2 tick once
    EXPECT_FALSE(c().Timer2.enabled());

    // Later changes to the hero (a Defend in a fight) do not reach the shop values...
    state().intDef = 9;
    host.wait(20);
    EXPECT_EQ(screen().intShopDef, 5);

    // ...until the next Continue Game starts Timer2 again. Its tick reads what the hero has then.
    game.Form6.show();
    host.wait(1);
    ASSERT_TRUE(runtime.click(c().sendinginfo));
    EXPECT_EQ(state().intDef, 5);
    EXPECT_TRUE(c().Timer2.enabled());
    state().intStr = 11;
    state().intAtt = 12;
    state().intDef = 13;
    state().intMyMax = 40;
    host.wait(1);
    EXPECT_EQ(screen().intShopStr, 11);
    EXPECT_EQ(screen().intShopAtt, 12);
    EXPECT_EQ(screen().intShopDef, 13);
    EXPECT_EQ(screen().intShopHp, 40);
    EXPECT_FALSE(c().Timer2.enabled());
    state().intStr = 1;
    host.wait(20);
    EXPECT_EQ(screen().intShopStr, 11);
}

TEST_F(OutfitTest, StartWithoutAWeaponShowsTheBoxAndChangesNothing) {
    click(c().plusstr);
    click(c().Option1[4]);  // too dear: leaves no weapon
    state().intVersion = "7.5";
    const GameState before = state();
    const auto own = [this] {
        auto& s = screen();
        return std::vector<int>{s.intShopStr, s.intShopAtt, s.intShopDef, s.intShopHp,
                                s.intBought,  s.intStarted, s.intPanel};
    };
    const auto ownBefore = own();

    click(c().sendinginfo);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.back(), "You need to have a sword in order to play.|Vandrosk 7.5");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(own(), ownBefore);
    EXPECT_TRUE(screen().visible());
    EXPECT_FALSE(game.Form1.isOpen());
    EXPECT_EQ(c().sendinginfo.caption(), "&Start Game");
    EXPECT_FALSE(c().Timer2.enabled());
}

// Start Game reads the potions from the kingas label, which Timer1 refreshes: a purchase that
// no tick has shown yet is paid for but not carried into the dungeon.
TEST_F(OutfitTest, StartGameTakesThePotionsTheLabelShows) {
    click(c().Option1[0]);
    ASSERT_TRUE(runtime.click(c().pluskingas));
    EXPECT_EQ(state().intKinga, 1);
    ASSERT_TRUE(runtime.click(c().sendinginfo));
    EXPECT_EQ(state().intKinga, 0);
    EXPECT_EQ(state().intCash, 1100);
}

TEST_F(OutfitTest, ChoosingTheChosenWeaponChangesNothing) {
    click(c().Option1[2]);
    ASSERT_EQ(state().intCash, 750);

    // The toolkit raises no click for an option button that is already selected...
    EXPECT_TRUE(runtime.click(c().Option1[2]));
    EXPECT_EQ(state().intCash, 750);
    EXPECT_EQ(screen().intBought, 3);

    // ...and if one arrives all the same, the choice and the cash stay.
    runtime.dispatch([this] { screen().Option1Click(); });
    EXPECT_EQ(state().intCash, 750);
    EXPECT_EQ(screen().intBought, 3);
    EXPECT_TRUE(c().Option1[2].value());

    // Even with no cash to spare.
    click(c().plusstr);
    for (int i = 0; i < 14; ++i)
        click(c().plusatt);
    ASSERT_EQ(state().intCash, 0);
    runtime.dispatch([this] { screen().Option1Click(); });
    EXPECT_EQ(state().intCash, 0);
    EXPECT_EQ(screen().intBought, 3);
    EXPECT_TRUE(c().Option1[2].value());
}

TEST_F(OutfitTest, AnIdleScreenChangesNothingBetweenTicks) {
    // Timer1 polls every millisecond; once the labels are up to date a tick changes nothing, so
    // the host may sleep.
    click(c().plusherbs);
    host.wait(2);
    EXPECT_FALSE(runtime.pump(host.now() + 1));
    EXPECT_FALSE(runtime.pump(host.now() + 2));
}

// ---- Layout ------------------------------------------------------------------------------------

struct Place {
    const char* name;
    int index;
    Single left, top, width, height;
};

constexpr Place kPlaces[] = {
    {"Label1", -1, 360, 240, 1695, 735},       {"Label3", -1, 840, 1200, 735, 255},
    {"minusstr", -1, 360, 1440, 375, 375},     {"strenght", -1, 960, 1440, 495, 345},
    {"plusstr", -1, 1680, 1440, 375, 375},     {"Label4", -1, 840, 1800, 735, 255},
    {"minusatt", -1, 360, 2040, 375, 375},     {"attack", -1, 960, 2040, 495, 345},
    {"plusatt", -1, 1680, 2040, 375, 375},     {"Label5", -1, 840, 2400, 735, 255},
    {"minusdef", -1, 360, 2640, 375, 375},     {"defense", -1, 960, 2640, 495, 345},
    {"plusdef", -1, 1680, 2640, 375, 375},     {"Label9", -1, 840, 3000, 735, 255},
    {"minushp", -1, 360, 3240, 375, 375},      {"hits", -1, 960, 3240, 495, 345},
    {"plushp", -1, 1680, 3240, 375, 375},      {"description", -1, 120, 3840, 2295, 1815},
    {"Label6", -1, 2160, 3840, 255, 255},      {"Image5", -1, 3000, 240, 615, 735},
    {"Image2", -1, 3840, 240, 615, 735},       {"sword1", -1, 4680, 240, 615, 735},
    {"Image1", -1, 5520, 240, 615, 735},       {"Image6", -1, 6360, 240, 615, 735},
    {"Option1", 0, 3000, 1080, 735, 495},      {"Option1", 1, 3720, 1080, 735, 495},
    {"Option1", 2, 4560, 1080, 855, 495},      {"Option1", 3, 5400, 1080, 855, 495},
    {"Option1", 4, 6240, 1080, 855, 495},      {"Image7", -1, 7920, 240, 615, 735},
    {"Option1", 5, 7800, 1200, 855, 255},      {"Label11", -1, 4920, 2040, 2295, 375},
    {"Image3", -1, 5640, 2400, 600, 600},      {"minusherbs", -1, 5160, 3120, 375, 375},
    {"herbs", -1, 5640, 3120, 495, 345},       {"plusherbs", -1, 6240, 3120, 375, 375},
    {"Label13", -1, 4920, 3600, 2295, 735},    {"Image4", -1, 5640, 4320, 600, 600},
    {"minuskingas", -1, 5160, 5040, 375, 375}, {"kingas", -1, 5640, 5040, 495, 345},
    {"pluskingas", -1, 6240, 5040, 375, 375},  {"sendinginfo", -1, 2880, 4200, 1575, 615},
    {"Label2", -1, 3000, 5040, 1455, 375},     {"cash", -1, 3000, 5400, 1455, 495},
    {"Label7", -1, 2160, 5400, 255, 255},      {"opennew", -1, 7210, 5520, 495, 375},
};

TEST_F(OutfitTest, EveryControlSitsAtItsPlace) {
    for (const Place& p : kPlaces) {
        const Control* control = screen().find(p.name, p.index);
        ASSERT_NE(control, nullptr) << p.name << "(" << p.index << ")";
        EXPECT_EQ(control->left(), p.left) << control->fullName();
        EXPECT_EQ(control->top(), p.top) << control->fullName();
        EXPECT_EQ(control->width(), p.width) << control->fullName();
        EXPECT_EQ(control->height(), p.height) << control->fullName();
    }
}

struct Look {
    const char* name;
    const char* caption;
    Color fore, back;
    double size;
    bool bold;
    ui::Align align;
};

constexpr Color kTeal{0, 192, 192};
constexpr Color kDarkGreen{0, 64, 0};

const Look kLooks[] = {
    {"Label1", "Stat Points: ($50 each)", ui::kBlack, {128, 255, 255}, 12, true, ui::Align::Center},
    {"Label3", "Strenght:", ui::kWhite, ui::kBlack, 8.25, false, ui::Align::Center},
    {"Label4", "Attack:", {0, 255, 0}, ui::kBlack, 8.25, false, ui::Align::Center},
    {"Label5", "Defense:", {255, 128, 128}, ui::kBlack, 8.25, false, ui::Align::Center},
    {"Label9", "HP:", {0, 255, 255}, ui::kBlack, 8.25, false, ui::Align::Center},
    {"strenght", "5", ui::kBlack, ui::kWhite, 12, false, ui::Align::Center},
    {"hits", "15", ui::kBlack, ui::kWhite, 12, false, ui::Align::Center},
    {"herbs", "2", ui::kBlack, ui::kWhite, 12, false, ui::Align::Center},
    {"kingas", "0", ui::kBlack, ui::kWhite, 12, false, ui::Align::Center},
    {"description", "", ui::kBlack, ui::kWhite, 8.25, true, ui::Align::Center},
    {"Label11", "Herbs ($50 each)", ui::kBlack, kTeal, 12, true, ui::Align::Left},
    {"Label13", "Kinga Potions   ($100 each)", ui::kBlack, kTeal, 12, true, ui::Align::Center},
    {"Label2", "Cash Left:", kDarkGreen, ui::kWhite, 12, false, ui::Align::Center},
    {"cash", "$1250", ui::kWhite, kDarkGreen, 13.5, false, ui::Align::Center},
};

TEST_F(OutfitTest, LabelsHaveTheirCaptionsColoursAndFonts) {
    for (const Look& l : kLooks) {
        const Control* control = screen().find(l.name);
        ASSERT_NE(control, nullptr) << l.name;
        EXPECT_EQ(control->caption(), l.caption) << l.name;
        EXPECT_EQ(ui::text(control->foreColor()), ui::text(l.fore)) << l.name;
        EXPECT_EQ(ui::text(control->backColor()), ui::text(l.back)) << l.name;
        EXPECT_EQ(control->font().size, l.size) << l.name;
        EXPECT_EQ(control->font().bold, l.bold) << l.name;
        EXPECT_EQ(control->align(), l.align) << l.name;
    }
    const char* captions[] = {"$50", "$200", "$500", "$1000", "$2000", "$2700"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c().Option1[i].caption(), captions[i]);
        EXPECT_EQ(c().Option1[i].backColor(), kTeal);
    }
    for (Control* b : {&c().minusstr, &c().plusstr, &c().minushp, &c().plushp, &c().minusherbs,
                       &c().pluskingas, &c().opennew}) {
        EXPECT_EQ(b->font().size, 12) << b->name();
        EXPECT_EQ(b->kind(), ui::Kind::Button) << b->name();
    }
    EXPECT_EQ(c().minusstr.caption(), "-");
    EXPECT_EQ(c().plusstr.caption(), "+");
    EXPECT_EQ(c().sendinginfo.caption(), "&Start Game");
}

TEST_F(OutfitTest, WindowHotSpotsPicturesAndLines) {
    const ui::ScreenDesign& d = screen().design();
    EXPECT_EQ(d.border, ui::Border::None);
    EXPECT_FALSE(d.showInTaskbar);
    EXPECT_EQ(d.back, kTeal);
    EXPECT_EQ(screen().width(), screen().scaleWidth());
    EXPECT_EQ(screen().height(), 5880);

    // The hot spots lie over the right corners of the description, in front of it.
    const auto& order = screen().controls();
    auto position = [&](const Control& x) {
        return std::find(order.begin(), order.end(), &x) - order.begin();
    };
    for (Control* spot : {&c().Label6, &c().Label7}) {
        EXPECT_TRUE(spot->transparent());
        EXPECT_EQ(spot->caption(), "");
        EXPECT_GT(position(*spot), position(c().description));
        EXPECT_EQ(spot->left() + spot->width(), c().description.left() + c().description.width());
    }
    EXPECT_EQ(c().Label6.top(), c().description.top());
    EXPECT_EQ(c().Label7.top() + c().Label7.height(),
              c().description.top() + c().description.height());

    // Each weapon shows its own picture, stretched; so do the herb and the flask.
    const std::pair<Control*, const char*> pictures[] = {
        {&c().Image5, "dagger"},      {&c().Image2, "bluesword"}, {&c().sword1, "blacksword"},
        {&c().Image1, "yellowsword"}, {&c().Image6, "redblade"},  {&c().Image7, "crossbow"},
        {&c().Image3, "herbitem"},    {&c().Image4, "kinga"}};
    for (const auto& [image, asset] : pictures) {
        ASSERT_TRUE(image->picture()) << image->name();
        EXPECT_EQ(image->picture()->asset, asset);
        EXPECT_TRUE(image->stretch()) << image->name();
    }

    // The weapon panel's edges: top and right always shown, left and bottom while it is open.
    struct Edge {
        Control* line;
        Single x1, y1, x2, y2;
        bool visible;
    };
    const Edge edges[] = {{&c().Line19, 7680, 120, 7680, 1680, false},
                          {&c().Line20, 7680, 120, 9600, 120, true},
                          {&c().Line21, 9600, 1680, 7680, 1680, false},
                          {&c().Line22, 9600, 120, 9600, 1680, true}};
    for (const Edge& e : edges) {
        EXPECT_EQ(e.line->kind(), ui::Kind::Line);
        EXPECT_EQ(e.line->x1(), e.x1) << e.line->name();
        EXPECT_EQ(e.line->y1(), e.y1) << e.line->name();
        EXPECT_EQ(e.line->x2(), e.x2) << e.line->name();
        EXPECT_EQ(e.line->y2(), e.y2) << e.line->name();
        EXPECT_EQ(e.line->visible(), e.visible) << e.line->name();
    }
    // The frames around the stat block and the five weapons.
    EXPECT_EQ(c().Line1.x1(), 240);
    EXPECT_EQ(c().Line1.y1(), 120);
    EXPECT_EQ(c().Line3.x1(), 2160);
    EXPECT_EQ(c().Line3.y1(), 3720);
    EXPECT_EQ(c().Line13.x1(), 2760);
    EXPECT_EQ(c().Line13.y1(), 120);
    EXPECT_EQ(c().Line15.x1(), 7200);
    EXPECT_EQ(c().Line15.y1(), 1680);
}

}  // namespace
