/*
 * The simulated player's hands on the game. Every action is a click or key press sent through the
 * runtime on a control found by name, so the game reacts as it would to a real player. Outfitting
 * rests on payFor, which clicks the hidden bonus on Form6 until the cash covers a price; outfit
 * and chooseWeapon call it before each purchase. step presses a key on Form1 and then advances
 * virtual time by one millisecond. move chooses one fight action per call, and the caller keeps
 * `defended` for the whole fight.
 */
#include "tools/sim/player.h"

#include "outfit/shop_tables.h"

namespace vandrosk::sim {

using namespace ui;

// A linear search of kPurchases; a name missing from the table gives null.
const char* purchaseButton(const std::string& item) {
    for (const Purchase& p : kPurchases)
        if (item == p.name) return p.button;
    return nullptr;
}

Player::Player(GameSession& s)
    : session(s),
      game(s.game),
      runtime(s.runtime),
      host(s.host),
      random(s.random),
      state(s.game.state),
      fights(s.game.fight) {}

Control* Player::find(Screen& s, const char* name, int index) {
    return s.isOpen() ? s.find(name, index) : nullptr;
}

bool Player::click(Screen& s, const char* name, int index) {
    Control* c = find(s, name, index);
    return c && runtime.click(*c);
}

// The click is the loop's only work. The loop ends once the cash reaches `price`, or when the
// click on Label7 is not taken.
void Player::payFor(Integer price) {
    while (state.intCash < price && click(game.Form6, "Label7")) {
    }
}

void Player::chooseWeapon(Integer weapon) {
    OutfitScreen& shop = game.Form6;
    // The last weapon is not on the screen until Label6 and then opennew are clicked.
    if (weapon == kWeaponCount) {
        click(shop, "Label6");
        click(shop, "opennew");
    }
    payFor(weaponPrice(weapon));
    // Option1 is indexed from 0, so weapon 1 is option 0.
    click(shop, "Option1", weapon - 1);
}

void Player::outfit(const Hero& h) {
    OutfitScreen& o = game.Form6;
    // Moves one value toward its target by single plus or minus clicks, paying before each plus.
    // It gives up as soon as a click leaves the value unchanged, so a refused click cannot loop
    // forever. Example: intShopStr 5 and target 7 take two plusstr clicks.
    auto adjust = [&](Integer& value, int target, const char* plus, const char* minus, int price) {
        while (value < target) {
            payFor(price);
            const Integer before = value;
            click(o, plus);
            if (value == before) return;
        }
        while (value > target) {
            const Integer before = value;
            click(o, minus);
            if (value == before) return;
        }
    };
    adjust(o.intShopStr, h.str, "plusstr", "minusstr", kStatPrice);
    adjust(o.intShopAtt, h.att, "plusatt", "minusatt", kStatPrice);
    adjust(o.intShopDef, h.def, "plusdef", "minusdef", kStatPrice);
    adjust(o.intShopHp, h.hp, "plushp", "minushp", kStatPrice);
    adjust(state.intHerbs, h.herbs, "plusherbs", "minusherbs", kHerbPrice);
    adjust(state.intKinga, h.kinga, "pluskingas", "minuskingas", kKingaPrice);
    chooseWeapon(h.weapon);
}

void Player::spend(const std::vector<std::string>& items) {
    // Each round clicks every item once, and another round follows only if some click lowered the
    // cash. An empty list makes no round at all.
    for (bool bought = !items.empty(); bought;) {
        bought = false;
        for (const std::string& item : items) {
            const Integer before = state.intCash;
            click(game.Form6, purchaseButton(item));
            bought = bought || state.intCash < before;
        }
    }
}

void Player::newHero(Integer weapon) {
    GameState& s = state;
    s.intStr = s.intAtt = s.intDef = 5;
    s.intMyMax = s.intMyCur = 15;
    s.intHerbs = 2;
    s.intKinga = 0;
    s.intSwords = weapon;
    s.intPara = 0;
    s.intBoss = 0;
}

// The one virtual millisecond lets the screen's timers run after the key.
bool Player::step(int ch) {
    const bool taken = runtime.keyPress(game.Form1, ch);
    host.wait(1);
    return taken;
}

// Example: a door at left 4000 with width 1000 has its centre at 4500. IntX 5000 is past 4750, so
// the key is 'a'. IntX 4700 lies within the band, so the key is 'w'. With no door found, the
// centre is taken as 0.
int Player::keyTowardDoor() {
    const Control* door = game.Form1.find("door");
    const double doorX = door ? door->left() + door->width() / 2.0 : 0;
    if (state.IntX > doorX + 250) return 'a';
    if (state.IntX < doorX - 250) return 'd';
    return 'w';
}

bool Player::anyoneActs(const FightControls& c) {
    return c.Timer1.enabled() || c.Timer2.enabled() || c.Timer4.enabled() || c.Timer5.enabled();
}

void Player::move(FightControls& c, const FightHabits& habits, bool& defended) {
    // Cross-multiplied to avoid integer division. Example: lowShare 30, lowOf 100 and 15 maximum
    // hit points: 4 hit points gives 400 < 450, so the hero is low; 5 gives 500, so he is not.
    const bool low =
        habits.lowShare > 0 && state.intMyCur * habits.lowOf < habits.lowShare * state.intMyMax;
    if (state.intPara == 1) {
        click(c.skip);
    } else if (habits.defendFirst && !defended && c.Command2.enabled()) {
        // `defended` takes the click's result, so a Defend that is not taken is tried again on the
        // next move.
        defended = click(c.Command2);
    } else if (low && state.intHerbs > 0 && c.herbbut.enabled()) {
        // The item buttons may be hidden until the item control is clicked.
        if (!c.herbbut.visible()) click(c.item);
        click(c.herbbut);
    } else if (low && state.intKinga > 0 && c.kingabut.enabled()) {
        if (!c.kingabut.visible()) click(c.item);
        click(c.kingabut);
    } else {
        click(c.attack);
    }
}

}  // namespace vandrosk::sim
