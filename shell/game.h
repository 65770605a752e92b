// The game: its state and the nine screens, one of each for the whole run.
#pragma once

#include "combat/fight_screen.h"
#include "combat/fight_state.h"
#include "combat/sprite_bank.h"
#include "dungeon/dungeon_screen.h"
#include "dungeon/encounter_notice.h"
#include "dungeon/status_panel.h"
#include "outfit/game_over_screen.h"
#include "outfit/outfit_screen.h"
#include "shell/game_state.h"
#include "shell/title_screen.h"
#include "shell/whats_new_screen.h"
#include "ui/runtime.h"

namespace vandrosk {

class Game {
  public:
    explicit Game(ui::Runtime& runtime);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Program start: the title screen.
    void start();

    // Every named value of the game, for the script driver and tests: the game state, the
    // fight state, then the screens' own values.
    std::vector<ValueRef> values() { return runtime.values().all(); }

    ui::Runtime& runtime;
    GameState state;
    FightState fight;

    DungeonScreen Form1;
    EncounterNotice Form2;
    FightScreen Form3;
    StatusPanel Form4;
    TitleScreen Form5;
    OutfitScreen Form6;
    SpriteBank Form7;
    GameOverScreen Form8;
    WhatsNewScreen Form9;
};

}  // namespace vandrosk
