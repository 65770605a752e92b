#pragma once

#include "ui/plain_controls.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// Form8: the game-over screen with its continues and countdown.
class GameOverScreen : public ui::Form<ui::NoControls> {
  public:
    explicit GameOverScreen(Game& game);

  protected:
    void wire(ui::NoControls&) override {}

  private:
    Game& game_;
};

}  // namespace vandrosk
