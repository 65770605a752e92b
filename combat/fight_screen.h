#pragma once

#include <array>

#include "combat/fight_state.h"
#include "combat/fight_tables.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

struct FightControls {
    explicit FightControls(ui::Screen& s);
    // The hero in the stance (0) and the four swing frames (1 to 4); the monster. They lie
    // under everything else: the hit-point labels stay readable over a big monster.
    std::array<ui::Control, 5> you;
    ui::Control enemypic;
    // The hero's buttons, the message line and the two hit-point labels.
    ui::Control attack, Command2, item, skip, message, Label3, Label2;
    // The black frame along the window's edges.
    std::array<ui::Control, 4> Line1;
    // Shown when needed: the item buttons, Close Window, the reward line, the strike and
    // wind-up lines, and the cancel button that Esc presses, lying outside the window.
    ui::Control herbbut, kingabut, Command1, casher, Line2, Line3, exit;
    // Picture stores: the hero's stance and hurt pictures of the weapon in hand, and every
    // monster's pictures with its hit picture and the bosses' idle frames, from the roster.
    ui::Control standing, youhurt;
    std::array<ui::Control, kMonsterFightStores.count> monsters;
    // The swing, the strike, the fight monitor, the flinch, the monster's turn, the boss idle
    // animation and the single repaint.
    ui::Control Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7;

    // The monster picture store of that name (`lizard1`, `hydra2`), or null.
    ui::Control* store(std::string_view name);
};

// Form3: the fight screen, where the hero fights one monster by turns. There is no turn
// variable: whose turn it is follows from which timers run. Its handlers are split by concern:
// the set-up and layout (fight_setup.cpp), the hero's turn (hero_turn.cpp), the monster's turn
// (monster_turn.cpp) and the fight monitor (fight_monitor.cpp).
class FightScreen : public ui::Form<FightControls> {
  public:
    explicit FightScreen(Game& game);

    // The hero's turn.
    void attackClick();
    void Timer1Tick();
    void Timer2Tick();
    void Command2Click();
    void itemClick();
    void herbbutClick();
    void kingabutClick();
    void skipClick();
    void exitClick();
    void Command1Click();
    void Timer7Tick();
    // The monster's turn.
    void Timer5Tick();
    void Timer4Tick();
    void Timer6Tick();
    // The fight monitor.
    void Timer3Tick();

  protected:
    void wire(FightControls& c) override;
    void load() override;

  private:
    // The monster's row for the current encounter number and level, or null.
    const MonsterKind* currentMonster() const;
    // Starts the boss idle animation when the opponent is a boss.
    void idleIfBoss();
    void kill(FightControls& c);
    void death(FightControls& c);

    Game& game_;
    GameState& s_;
    FightState& f_;
};

}  // namespace vandrosk
