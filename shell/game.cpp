#include "shell/game.h"

namespace vandrosk {

Game::Game(ui::Runtime& rt)
    : runtime(rt),
      Form1(*this),
      Form2(*this),
      Form3(*this),
      Form4(*this),
      Form5(*this),
      Form6(*this),
      Form7(*this),
      Form8(*this),
      Form9(*this) {
    // One list of the game's values serves both the driver's names and the change probe
    // that lets a host sleep.
    runtime.values().add(state);
    runtime.values().add(fight);
    runtime.values().add(static_cast<DungeonValues&>(Form1));
    runtime.values().add(static_cast<OutfitValues&>(Form6));
}

void Game::start() {
    runtime.dispatch([this] { Form5.show(); });
}

}  // namespace vandrosk
