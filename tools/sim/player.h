// The simulated player of the odds, the balance bot and the benchmarks on virtual time: its hands
// on the game (clicks and keys through the runtime's entry points), its outfitting, its walking
// and its fighting. (The monkey plays by driver lines instead, so that what it did replays as a
// script.)
#pragma once

#include <string>
#include <vector>

#include "combat/fight_screen.h"
#include "session/game_session.h"
#include "shell/armoury.h"
#include "shell/game.h"
#include "shell/game_state.h"

namespace vandrosk::sim {

// How the player fights, once neither fighter acts.
struct FightHabits {
    // Defend as the first move of every fight.
    bool defendFirst = false;
    // Below `lowShare` of the most hit points (lowShare / lowOf; 0: never), a herb, or a kinga
    // potion when the herbs are gone.
    int lowShare = 0;
    int lowOf = 1;
};

// What the player buys on the outfitting screen besides its weapon, and the button for it.
struct Purchase {
    const char* name;  // "str", "herbs", ...
    const char* button;
};
inline constexpr Purchase kPurchases[] = {
    {"str", "plusstr"}, {"att", "plusatt"},     {"def", "plusdef"},
    {"hp", "plushp"},   {"herbs", "plusherbs"}, {"kinga", "pluskingas"},
};
// The button that buys one of `item`, or null.
const char* purchaseButton(const std::string& item);

// A hero to outfit exactly: the weapon (its number in the armoury), the strength, attack, defense
// and hit points bought and the herbs and kinga potions carried.
struct Hero {
    int weapon = 1;
    int str = 5, att = 5, def = 5, hp = 15, herbs = 2, kinga = 0;
};

class Player {
  public:
    explicit Player(GameSession& session);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // ---- Hands: controls found by name, as the script driver finds them; a screen that is not
    // open has no controls.
    static ui::Control* find(ui::Screen& s, const char* name, int index = -1);
    bool click(ui::Screen& s, const char* name, int index = -1);
    bool click(ui::Control& c) { return runtime.click(c); }
    bool key(ui::Screen& s, int ch) { return runtime.keyPress(s, ch); }

    // ---- Outfitting, from the title screen's New Game.
    void newGame() { click(game.Form5, "mnuNew"); }
    // Chooses the weapon: the last of the armoury lies in the panel that the hidden hot spot's
    // button opens, and the hidden bonus pays what the budget cannot.
    void chooseWeapon(Integer weapon);
    // Clicks the hidden bonus until the cash reaches `price` or the bonus gives no more.
    void payFor(Integer price);
    // Buys and sells, the bonus paying what the budget cannot, until the screen shows `hero`;
    // then the weapon.
    void outfit(const Hero& hero);
    // Spends the rest of the cash on the items in turn, one of each a round, until nothing more
    // is bought.
    void spend(const std::vector<std::string>& items);

    // The hero as Start Game leaves a new game with a weapon bought and nothing else: 5 strength,
    // attack and defense, 15 hit points, two herbs, no kinga potion, 1200 dollars left when the
    // weapon is the dagger. Set directly, for the benchmarks that skip the outfitting.
    void newHero(Integer weapon);

    // ---- The dungeon.
    // A key on the dungeon screen and the millisecond in which the door watch and the encounter
    // check run; returns whether the screen took the key.
    bool step(int ch);
    // The key that walks the hero toward the door in the middle of the top wall: along the
    // bottom first ('a' or 'd'), then up ('w').
    int keyTowardDoor();

    // ---- Fights.
    // The fight's controls while the fight screen shows, else null.
    FightControls* fight() { return game.Form3.visible() ? game.Form3.peek() : nullptr; }
    // Whether a fighter acts: the hero's swing or strike, a flinch, or the monster's turn.
    static bool anyoneActs(const FightControls& c);
    // One move by the habits, when neither fighter acts: Skip Turn while paralysed, Defend first
    // if the habits say so (`defended` remembers it for the fight), a herb or a potion when low,
    // else Attack.
    void move(FightControls& c, const FightHabits& habits, bool& defended);

    GameSession& session;
    Game& game;
    ui::Runtime& runtime;
    ui::HeadlessHost& host;
    ui::ScriptedRandom& random;
    GameState& state;
    FightState& fights;
};

}  // namespace vandrosk::sim
