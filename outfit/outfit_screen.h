#pragma once

#include "ui/plain_controls.h"
#include "shell/game_state.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// Form6: the outfitting screen, where the hero is bought a weapon, stats and supplies.
class OutfitScreen : public ui::Form<ui::NoControls> {
public:
    // The screen's own values, by name.
    std::vector<ValueRef> values() { return {}; }

    explicit OutfitScreen(Game& game);

protected:
    void wire(ui::NoControls&) override {}

private:
    Game& game_;
};

}  // namespace vandrosk
