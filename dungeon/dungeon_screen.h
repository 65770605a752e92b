#pragma once

#include <vector>

#include "shell/game_state.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

struct DungeonControls {
    explicit DungeonControls(ui::Screen& s);
    // The hero: two walking frames for each facing (front, back, left, right).
    ui::Control Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8;
    // The door in the top wall with its boss digit, the quit label and the status icon.
    ui::Control door, doorlabel, Label1, Image10;
    // Door watch, encounter check, stale boss flag clearer.
    ui::Control Timer5, Timer6, Timer7;
};

// The dungeon screen's own values: they live outside the controls and last the whole run. The
// loop counter of the reseeding before each encounter check, and the last find roll (2 to 152).
#define VANDROSK_DUNGEON_VALUES(X) \
    X(Integer, intReseed)          \
    X(Integer, intFindRoll)

struct DungeonValues {
    VANDROSK_DUNGEON_VALUES(UI_VALUE_FIELD)
    bool operator==(const DungeonValues&) const = default;
};
UI_VALUE_LIST(DungeonValues, VANDROSK_DUNGEON_VALUES)

// Form1: the dungeon room the hero walks through.
class DungeonScreen : public ui::Form<DungeonControls>, public DungeonValues {
  public:
    explicit DungeonScreen(Game& game);

    // Handlers.
    // w, a, s and d walk; F2 and F10 are the keyboard's way to the status icon and the quit
    // label (shell/keyboard_ways.h).
    void keyPress(int ch) override;
    // The pointer over the room's floor (not over its pictures or labels) closes the status
    // panel.
    void mouseMove() override;
    void closeRequested() override;
    void Label1Click();
    // The pointer over the status icon opens the status panel beside the window's corner.
    void Image10MouseMove();
    void Timer5Tick();
    void Timer6Tick();
    void Timer7Tick();

    // Puts the hero back at the start point, facing the door: the first back frame shown, the
    // front, left and right frames hidden (the second back frame keeps its visibility). The
    // game-over screen's Continue calls this.
    void backToStart();
    // What a boss kill does to the dungeon (the fight screen calls it with the boss row's
    // level): a boss that opens a level (the Hydra: 2) makes it the level and puts its digit on
    // the door; one that opens none (Captain Chaos) leaves level and door as they are. Every
    // boss kill sets the roll range to level 2's, puts the hero back at the start point and
    // clears the pending boss and the encounter.
    void bossKilled(ui::Integer opensLevel);

  protected:
    void wire(DungeonControls& c) override;
    void load() override;

  private:
    void keyboardWay(int ch);
    // The where key: the hero's way to the door and what he carries, in words.
    void sayWhere();
    void placeAtStart();
    void bossReset();

    Game& game_;
};

}  // namespace vandrosk
