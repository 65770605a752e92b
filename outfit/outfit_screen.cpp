#include "outfit/outfit_screen.h"

#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "outfit/shop_tables.h"
#include "shell/game.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Color kTeal{0, 192, 192};
constexpr Color kPaleCyan{128, 255, 255};
constexpr Color kGreen{0, 255, 0};
constexpr Color kLightRed{255, 128, 128};
constexpr Color kCyan{0, 255, 255};
constexpr Color kDarkGreen{0, 64, 0};
constexpr Font kBig{12, false};
constexpr Font kBigBold{12, true};

// Cash as the shop shows it: "$1250". Appended rather than written "$" + text(...), which GCC 12
// at -O3 takes for an overlapping copy and warns about (a false warning, GCC bug 105651).
std::string dollars(Integer cash) {
    std::string shown = "$";
    shown += text(cash);
    return shown;
}

// A caption of a price by the piece: "Herbs ($50 each)".
std::string each(const char* head, Integer price) {
    std::string shown = head;
    shown += "(";
    shown += dollars(price);
    shown += " each)";
    return shown;
}

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Vandrosk 1.2 - Select your stuff";
    d.left = 1545;
    d.top = 840;
    d.width = 9705;
    d.height = 5880;
    d.border = Border::None;
    d.closeButton = false;
    d.minButton = false;
    d.maxButton = false;
    d.showInTaskbar = false;
    d.back = kTeal;
    return d;
}

// The caption over a stat's row: centred, coloured text on black.
Props statLabel(Single top, const char* caption, Color fore) {
    return {.left = 840,
            .top = top,
            .width = 735,
            .height = 255,
            .caption = caption,
            .fore = fore,
            .back = kBlack,
            .align = Align::Center};
}

// A "-" or "+" button of a stat or supply row.
Props stepButton(Single left, Single top, const char* caption) {
    return {
        .left = left, .top = top, .width = 375, .height = 375, .caption = caption, .font = kBig};
}

// The number of a stat or supply row, refreshed by Timer1.
Props countLabel(Single left, Single top) {
    return {.left = left,
            .top = top,
            .width = 495,
            .height = 345,
            .back = kWhite,
            .font = kBig,
            .align = Align::Center};
}

Props line(Single x1, Single y1, Single x2, Single y2, bool visible = true) {
    return {.visible = visible, .fore = kBlack, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}

// The short lines just outside the left and right sides of a stat's value label.
Props leftOfValue(Single top) {
    return line(945, top, 945, top + 345);
}
Props rightOfValue(Single top) {
    return line(1470, top, 1470, top + 345);
}

// The shop shows every weapon of the armoury: one picture and one option button each.
static_assert(std::size(kWeapons) == std::tuple_size_v<decltype(OutfitControls::Option1)>,
              "the outfitting screen has one option button per weapon");

// The picture of weapon `i` (0 to 5): the five in the frame, the sixth in the panel.
Props weaponImage(int i) {
    constexpr Single kLefts[] = {3000, 3840, 4680, 5520, 6360, 7920};
    return {.left = kLefts[i],
            .top = 240,
            .width = 615,
            .height = 735,
            .picture = {kWeapons[i].shopArt, 41, 49},
            .stretch = true};
}

// The option button of weapon `i` (0 to 5).
Props weaponOption(int i) {
    constexpr Single kLefts[] = {3000, 3720, 4560, 5400, 6240, 7800};
    return {.left = kLefts[i],
            .top = i == 5 ? Single{1200} : Single{1080},
            .width = i < 2 ? Single{735} : Single{855},
            .height = i == 5 ? Single{255} : Single{495},
            .caption = dollars(kWeapons[i].price),
            .back = kTeal};
}

Props supplyPicture(Single top, const char* asset) {
    return {.left = 5640,
            .top = top,
            .width = 600,
            .height = 600,
            .picture = {asset, 40, 40},
            .stretch = true};
}

Props hotSpot(Single top) {
    return {.left = 2160, .top = top, .width = 255, .height = 255, .transparent = true};
}

// Whether the cash can hold this much: it stops at the top of the Integer range.
bool cashCanTake(double cash) {
    return cash <= std::numeric_limits<Integer>::max();
}

// Whether a stat, the herbs or the potions can hold this many: the top of the Integer range.
bool countCanTake(double count) {
    return count <= std::numeric_limits<Integer>::max();
}

}  // namespace

OutfitControls::OutfitControls(Screen& s)
    : Label1(s, Kind::Label, "Label1",
             {.left = 360,
              .top = 240,
              .width = 1695,
              .height = 735,
              .caption = each("Stat Points: ", kStatPrice),
              .back = kPaleCyan,
              .font = kBigBold,
              .align = Align::Center}),
      Label3(s, Kind::Label, "Label3", statLabel(1200, "Strenght:", kWhite)),
      minusstr(s, Kind::Button, "minusstr", stepButton(360, 1440, "-")),
      strenght(s, Kind::Label, "strenght", countLabel(960, 1440)),
      plusstr(s, Kind::Button, "plusstr", stepButton(1680, 1440, "+")),
      Label4(s, Kind::Label, "Label4", statLabel(1800, "Attack:", kGreen)),
      minusatt(s, Kind::Button, "minusatt", stepButton(360, 2040, "-")),
      attack(s, Kind::Label, "attack", countLabel(960, 2040)),
      plusatt(s, Kind::Button, "plusatt", stepButton(1680, 2040, "+")),
      Label5(s, Kind::Label, "Label5", statLabel(2400, "Defense:", kLightRed)),
      minusdef(s, Kind::Button, "minusdef", stepButton(360, 2640, "-")),
      defense(s, Kind::Label, "defense", countLabel(960, 2640)),
      plusdef(s, Kind::Button, "plusdef", stepButton(1680, 2640, "+")),
      Label9(s, Kind::Label, "Label9", statLabel(3000, "HP:", kCyan)),
      minushp(s, Kind::Button, "minushp", stepButton(360, 3240, "-")),
      hits(s, Kind::Label, "hits", countLabel(960, 3240)),
      plushp(s, Kind::Button, "plushp", stepButton(1680, 3240, "+")),
      Line1(s, Kind::Line, "Line1", line(240, 120, 2160, 120)),
      Line2(s, Kind::Line, "Line2", line(2160, 120, 2160, 3720)),
      Line3(s, Kind::Line, "Line3", line(2160, 3720, 240, 3720)),
      Line4(s, Kind::Line, "Line4", line(240, 3720, 240, 120)),
      Line5(s, Kind::Line, "Line5", leftOfValue(1440)),
      Line6(s, Kind::Line, "Line6", rightOfValue(1440)),
      Line7(s, Kind::Line, "Line7", leftOfValue(2040)),
      Line8(s, Kind::Line, "Line8", rightOfValue(2040)),
      Line9(s, Kind::Line, "Line9", leftOfValue(2640)),
      Line10(s, Kind::Line, "Line10", rightOfValue(2640)),
      Line11(s, Kind::Line, "Line11", leftOfValue(3240)),
      Line12(s, Kind::Line, "Line12", rightOfValue(3240)),
      description(s, Kind::Label, "description",
                  {.left = 120,
                   .top = 3840,
                   .width = 2295,
                   .height = 1815,
                   .back = kWhite,
                   .font = {8.25, true},
                   .align = Align::Center}),
      Label6(s, Kind::Label, "Label6", hotSpot(3840)),
      Line13(s, Kind::Line, "Line13", line(2760, 120, 7200, 120)),
      Line14(s, Kind::Line, "Line14", line(7200, 120, 7200, 1680)),
      Line15(s, Kind::Line, "Line15", line(7200, 1680, 2760, 1680)),
      Line16(s, Kind::Line, "Line16", line(2760, 1680, 2760, 120)),
      Image5(s, Kind::Image, kWeapons[0].shopImage, weaponImage(0)),
      Image2(s, Kind::Image, kWeapons[1].shopImage, weaponImage(1)),
      sword1(s, Kind::Image, kWeapons[2].shopImage, weaponImage(2)),
      Image1(s, Kind::Image, kWeapons[3].shopImage, weaponImage(3)),
      Image6(s, Kind::Image, kWeapons[4].shopImage, weaponImage(4)),
      Image7(s, Kind::Image, kWeapons[5].shopImage, weaponImage(5)),
      Option1{{
          {s, Kind::Option, "Option1", weaponOption(0), 0},
          {s, Kind::Option, "Option1", weaponOption(1), 1},
          {s, Kind::Option, "Option1", weaponOption(2), 2},
          {s, Kind::Option, "Option1", weaponOption(3), 3},
          {s, Kind::Option, "Option1", weaponOption(4), 4},
          {s, Kind::Option, "Option1", weaponOption(5), 5},
      }},
      Line19(s, Kind::Line, "Line19", line(7680, 120, 7680, 1680, false)),
      Line20(s, Kind::Line, "Line20", line(7680, 120, 9600, 120)),
      Line21(s, Kind::Line, "Line21", line(9600, 1680, 7680, 1680, false)),
      Line22(s, Kind::Line, "Line22", line(9600, 120, 9600, 1680)),
      Label11(s, Kind::Label, "Label11",
              {.left = 4920,
               .top = 2040,
               .width = 2295,
               .height = 375,
               .caption = each("Herbs ", kHerbPrice),
               .back = kTeal,
               .font = kBigBold,
               .align = Align::Left}),
      Image3(s, Kind::Image, "Image3", supplyPicture(2400, "herbitem")),
      minusherbs(s, Kind::Button, "minusherbs", stepButton(5160, 3120, "-")),
      herbs(s, Kind::Label, "herbs", countLabel(5640, 3120)),
      plusherbs(s, Kind::Button, "plusherbs", stepButton(6240, 3120, "+")),
      Label13(s, Kind::Label, "Label13",
              {.left = 4920,
               .top = 3600,
               .width = 2295,
               .height = 735,
               .caption = each("Kinga Potions   ", kKingaPrice),
               .back = kTeal,
               .font = kBigBold,
               .align = Align::Center}),
      Image4(s, Kind::Image, "Image4", supplyPicture(4320, "kinga")),
      minuskingas(s, Kind::Button, "minuskingas", stepButton(5160, 5040, "-")),
      kingas(s, Kind::Label, "kingas", countLabel(5640, 5040)),
      pluskingas(s, Kind::Button, "pluskingas", stepButton(6240, 5040, "+")),
      sendinginfo(
          s, Kind::Button, "sendinginfo",
          {.left = 2880, .top = 4200, .width = 1575, .height = 615, .caption = "&Start Game"}),
      Label2(s, Kind::Label, "Label2",
             {.left = 3000,
              .top = 5040,
              .width = 1455,
              .height = 375,
              .caption = "Cash Left:",
              .fore = kDarkGreen,
              .back = kWhite,
              .font = kBig,
              .align = Align::Center}),
      cash(s, Kind::Label, "cash",
           {.left = 3000,
            .top = 5400,
            .width = 1455,
            .height = 495,
            .fore = kWhite,
            .back = kDarkGreen,
            .font = {13.5, false},
            .align = Align::Center}),
      Label7(s, Kind::Label, "Label7", hotSpot(5400)),
      opennew(s, Kind::Button, "opennew",
              {.left = 6960,
               .top = 5520,
               .width = 495,
               .height = 375,
               .caption = "=>",
               .visible = false,
               .font = kBig}),
      Timer1(s, Kind::Timer, "Timer1", {.interval = 1}),
      Timer2(s, Kind::Timer, "Timer2", {.enabled = false, .interval = 1}) {}

OutfitScreen::OutfitScreen(Game& game) : Form(game.runtime, "Form6", windowDesign()), game_(game) {
    // What a screen reader says of the controls beyond their captions: each "-" and "+" by what
    // it changes, each number with what it counts, the weapons by name and price; the two hot
    // spots are not there.
    std::vector<AccessibleDesign> rows = {
        {.control = "minusstr", .name = "Strength, one less", .description = kStrengthText},
        {.control = "plusstr", .name = "Strength, one more", .description = kStrengthText},
        {.control = "strenght", .name = "Strength %", .live = true},
        {.control = "minusatt", .name = "Attack, one less", .description = kAttackText},
        {.control = "plusatt", .name = "Attack, one more", .description = kAttackText},
        {.control = "attack", .name = "Attack %", .live = true},
        {.control = "minusdef", .name = "Defense, one less", .description = kDefenseText},
        {.control = "plusdef", .name = "Defense, one more", .description = kDefenseText},
        {.control = "defense", .name = "Defense %", .live = true},
        {.control = "minushp", .name = "Hit points, one less", .description = kHpText},
        {.control = "plushp", .name = "Hit points, one more", .description = kHpText},
        {.control = "hits", .name = "Hit points %", .live = true},
        {.control = "Label6", .role = Role::Hidden},
        {.control = "Label7", .role = Role::Hidden},
        {.control = "Image3", .name = "A herb"},
        {.control = "minusherbs", .name = "Herbs, one less", .description = kHerbText},
        {.control = "plusherbs", .name = "Herbs, one more", .description = kHerbText},
        {.control = "herbs", .name = "Herbs %", .live = true},
        {.control = "Image4", .name = "A kinga potion"},
        {.control = "minuskingas", .name = "Kinga potions, one less", .description = kKingaText},
        {.control = "pluskingas", .name = "Kinga potions, one more", .description = kKingaText},
        {.control = "kingas", .name = "Kinga potions %", .live = true},
        {.control = "cash", .name = "{Label2} %", .live = true},
        {.control = "opennew",
         .compute =
             [](const Control& c) {
                 return std::string(c.caption() == "=>" ? "More weapons" : "Fewer weapons");
             }},
    };
    for (int i = 0; i < kWeaponCount; ++i) {
        const Weapon& weapon = kWeapons[i];
        rows.push_back({.control = "Option1",
                        .index = i,
                        .description = weapon.text,
                        .compute = [&weapon](const Control& c) {
                            return std::string(weapon.name) + ", " + withoutAccessKey(c.caption());
                        }});
        rows.push_back({.control = weapon.shopImage, .name = weapon.name});
    }
    setAccessibleDesign(std::move(rows));
}

void OutfitScreen::wire(OutfitControls& c) {
    c.plusstr.onClick = [this] { plusstrClick(); };
    c.plusatt.onClick = [this] { plusattClick(); };
    c.plusdef.onClick = [this] { plusdefClick(); };
    c.plushp.onClick = [this] { plushpClick(); };
    c.minusstr.onClick = [this] { minusstrClick(); };
    c.minusatt.onClick = [this] { minusattClick(); };
    c.minusdef.onClick = [this] { minusdefClick(); };
    c.minushp.onClick = [this] { minushpClick(); };
    c.plusherbs.onClick = [this] { plusherbsClick(); };
    c.minusherbs.onClick = [this] { minusherbsClick(); };
    c.pluskingas.onClick = [this] { pluskingasClick(); };
    c.minuskingas.onClick = [this] { minuskingasClick(); };
    for (Control& option : c.Option1)
        option.onClick = [this] { Option1Click(); };
    c.sendinginfo.onClick = [this] { sendinginfoClick(); };
    c.Timer1.onTick = [this] { Timer1Tick(); };
    c.Timer2.onTick = [this] { Timer2Tick(); };
    c.Label6.onClick = [this] { Label6Click(); };
    c.Label7.onClick = [this] { Label7Click(); };
    c.opennew.onClick = [this] { opennewClick(); };

    // Hover texts: the weapons, the supplies and the stat captions. Every other control leaves
    // the description as it is.
    auto describe = [this](Control& control, const char* text) {
        control.onMouseMove = [this, text] { ui().description.setCaption(text); };
    };
    Control* weapons[] = {&c.Image5, &c.Image2, &c.sword1, &c.Image1, &c.Image6, &c.Image7};
    static_assert(std::extent_v<decltype(weapons)> == std::size(kWeapons));
    for (std::size_t i = 0; i < std::size(weapons); ++i)
        describe(*weapons[i], kWeapons[i].text);
    describe(c.Image3, kHerbText);
    describe(c.Image4, kKingaText);
    describe(c.Label3, kStrengthText);
    describe(c.Label4, kAttackText);
    describe(c.Label5, kDefenseText);
    describe(c.Label9, kHpText);
}

void OutfitScreen::load() {
    setWidth(width() - kLoadNarrowing);
    placeOpennew();
    GameState& s = game_.state;
    s.intCash = kStartCash;
    intShopStr = kStartStat;
    intShopDef = kStartStat;
    intShopAtt = kStartStat;
    intShopHp = kStartHp;
    s.intHerbs = kStartHerbs;
    s.intKinga = kStartKinga;
}

// ---- Stat points, herbs and kinga potions ------------------------------------------------------

void OutfitScreen::buy(Integer& count, Integer price) {
    Integer& cash = game_.state.intCash;
    // A stat, the herbs or the potions at the top of the Integer range cannot take one more: the
    // purchase is refused and no cash is taken, as a sale whose money would not fit is refused.
    // (Taking it would have charged $50 or $100 for nothing, the count staying at 32767.)
    if (!countCanTake(double(count) + 1)) {
        runtime().speech().announce(*this, "No more can be carried");
        return;
    }
    const Integer cashBefore = cash;
    const Integer countBefore = count;
    count = nearest(count + 1.0);
    cash = nearest(cash - static_cast<double>(price));
    if (cash < 0) {
        // The cash cannot pay: nothing changes. Exactly $0 left is a purchase.
        cash = cashBefore;
        count = countBefore;
        // Refused in silence on the screen; a screen reader says why.
        runtime().speech().announce(*this, "Not enough cash, " + dollars(cash) + " left");
    }
}

void OutfitScreen::sell(Integer& count, Integer price, Integer floor) {
    Integer& cash = game_.state.intCash;
    // A sale whose money would not fit in the cash is refused, as a purchase it cannot pay is:
    // at the $32767 ceiling the point or herb would be taken away for nothing.
    if (!cashCanTake(double(cash) + price)) {
        runtime().speech().announce(*this, "The cash can hold no more");
        return;
    }
    const Integer cashBefore = cash;
    count = nearest(count - 1.0);
    cash = nearest(cash + static_cast<double>(price));
    if (count < floor) {
        // Nothing left to sell at this floor: the count stays there and the money goes back.
        count = floor;
        cash = cashBefore;
        runtime().speech().announce(*this, "None left to sell back");
    }
}

void OutfitScreen::plusstrClick() {
    buy(intShopStr, kStatPrice);
}
void OutfitScreen::plusattClick() {
    buy(intShopAtt, kStatPrice);
}
void OutfitScreen::plusdefClick() {
    buy(intShopDef, kStatPrice);
}
void OutfitScreen::plushpClick() {
    buy(intShopHp, kStatPrice);
}
void OutfitScreen::minusstrClick() {
    sell(intShopStr, kStatPrice, kStatFloor);
}
void OutfitScreen::minusattClick() {
    sell(intShopAtt, kStatPrice, kStatFloor);
}
void OutfitScreen::minusdefClick() {
    sell(intShopDef, kStatPrice, kStatFloor);
}
void OutfitScreen::minushpClick() {
    sell(intShopHp, kStatPrice, kHpFloor);
}
void OutfitScreen::plusherbsClick() {
    buy(game_.state.intHerbs, kHerbPrice);
}
void OutfitScreen::minusherbsClick() {
    sell(game_.state.intHerbs, kHerbPrice, kSupplyFloor);
}
void OutfitScreen::pluskingasClick() {
    buy(game_.state.intKinga, kKingaPrice);
}
void OutfitScreen::minuskingasClick() {
    sell(game_.state.intKinga, kKingaPrice, kSupplyFloor);
}

// ---- The weapon --------------------------------------------------------------------------------

// A choice buys the weapon and sells back the one before. So the keyboard's arrows only move
// among the option buttons and Space chooses: an arrow that chose would buy every weapon it
// passed, and a weapon dearer than the cash would leave the hero with none.
void OutfitScreen::Option1Click() {
    OutfitControls& c = ui();
    Integer& cash = game_.state.intCash;
    int chosen = 0;  // weapon number of the first selected option button
    for (std::size_t i = 0; i < c.Option1.size(); ++i) {
        if (c.Option1[i].value()) {
            chosen = static_cast<int>(i) + 1;
            break;
        }
    }
    if (chosen != 0) {
        // The weapon already paid for: nothing to trade.
        if (chosen == intBought) return;
        const Integer traded = intBought;
        // The trade is reckoned in full before the cash takes it, so that a refund passing
        // $32767 on the way is not cut off when the new weapon's price brings it back under.
        double cashAfter = cash;
        if (isWeapon(intBought)) {
            // The previous weapon goes back at its full price.
            cashAfter += weaponPrice(intBought);
            intBought = 0;
        }
        intBought = nearest(chosen);
        cashAfter -= weaponPrice(chosen);
        if (!cashCanTake(cashAfter)) {
            // Trading down at the ceiling would lose the difference: the trade is refused and
            // the weapon paid for stays chosen.
            intBought = traded;
            if (isWeapon(traded)) c.Option1[static_cast<std::size_t>(traded - 1)].setValue(true);
            return;
        }
        cash = nearest(cashAfter);
    }
    if (cash < 0) {
        // Too dear: the player ends up with no weapon and the money of both.
        runtime().speech().announce(*this, "Not enough cash for that weapon");
        for (Control& option : c.Option1)
            option.setValue(false);
        if (isWeapon(intBought)) {
            cash = nearest(cash + static_cast<double>(weaponPrice(intBought)));
            intBought = 0;
        }
    }
}

// ---- Start Game / Continue Game ----------------------------------------------------------------

void OutfitScreen::sendinginfoClick() {
    OutfitControls& c = ui();
    GameState& s = game_.state;
    int first = -1;
    for (std::size_t i = 0; i < c.Option1.size(); ++i) {
        if (c.Option1[i].value()) {
            first = static_cast<int>(i);
            break;
        }
    }
    if (first < 0) {
        runtime().messageBox(kNoSwordText, versionTitle(s), Buttons::Ok);
        return;
    }
    s.intStr = intShopStr;
    s.intDef = intShopDef;
    s.intAtt = intShopAtt;
    // The potions as the label shows them (Timer1 keeps it equal to intKinga).
    s.intKinga = nearest(shownNumber(c.kingas.caption()));
    s.intMyMax = intShopHp;
    intStarted = 1;
    s.intSwords = nearest(1 + first);

    c.sendinginfo.setCaption("&Continue Game");
    c.Timer2.setEnabled(true);
    hide();
    game_.Form1.show();
}

// ---- Timers ------------------------------------------------------------------------------------

void OutfitScreen::Timer1Tick() {
    OutfitControls& c = ui();
    const GameState& s = game_.state;
    c.cash.setCaption(dollars(s.intCash));
    c.strenght.setCaption(text(intShopStr));
    c.attack.setCaption(text(intShopAtt));
    c.defense.setCaption(text(intShopDef));
    c.hits.setCaption(text(intShopHp));
    c.herbs.setCaption(text(s.intHerbs));
    c.kingas.setCaption(text(s.intKinga));
    if (intStarted == 1) {
        // Once the game has started no stat point can be sold back.
        c.minusstr.setEnabled(false);
        c.minusatt.setEnabled(false);
        c.minusdef.setEnabled(false);
        c.minushp.setEnabled(false);
    }
}

void OutfitScreen::Timer2Tick() {
    const GameState& s = game_.state;
    intShopStr = s.intStr;
    intShopDef = s.intDef;
    intShopAtt = s.intAtt;
    intShopHp = s.intMyMax;
    ui().Timer2.setEnabled(false);
}

// ---- Hot spots, the weapon panel and the background --------------------------------------------

void OutfitScreen::Label6Click() {
    ui().opennew.setVisible(true);
}

void OutfitScreen::Label7Click() {
    // Saturates at the top of the Integer range; nothing else changes.
    game_.state.intCash = nearest(game_.state.intCash + static_cast<double>(kBonusCash));
}

void OutfitScreen::opennewClick() {
    OutfitControls& c = ui();
    if (intPanel == 0) {
        setWidth(width() + kPanelWidth);
        intPanel = 1;
        c.opennew.setCaption("<=");
        c.Line19.setVisible(true);
        c.Line21.setVisible(true);
    } else if (intPanel == 1) {
        setWidth(width() - kPanelWidth);
        intPanel = 0;
        c.opennew.setCaption("=>");
        c.Line19.setVisible(false);
        c.Line21.setVisible(false);
    }
    placeOpennew();
}

void OutfitScreen::placeOpennew() {
    Control& opennew = ui().opennew;
    opennew.setLeft(width() - opennew.width());
}

void OutfitScreen::mouseMove() {
    ui().description.setCaption("");
}

}  // namespace vandrosk
