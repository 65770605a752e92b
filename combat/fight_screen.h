#pragma once

#include "ui/plain_controls.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// Form3: the fight screen, where the hero fights one monster by turns.
class FightScreen : public ui::Form<ui::NoControls> {
  public:
    explicit FightScreen(Game& game);

  protected:
    void wire(ui::NoControls&) override {}

  private:
    Game& game_;
};

}  // namespace vandrosk
