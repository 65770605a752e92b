#pragma once

#include "ui/plain_controls.h"
#include "shell/game_state.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// Form1: the dungeon room the hero walks through.
class DungeonScreen : public ui::Form<ui::NoControls> {
public:
    // The screen's own values, by name.
    std::vector<ValueRef> values() { return {}; }

    explicit DungeonScreen(Game& game);

protected:
    void wire(ui::NoControls&) override {}

private:
    Game& game_;
};

}  // namespace vandrosk
