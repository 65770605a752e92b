#pragma once

#include "ui/plain_controls.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// Form7: the sprite bank, never shown; it holds the weapons' animation frames.
class SpriteBank : public ui::Form<ui::NoControls> {
  public:
    explicit SpriteBank(Game& game);

  protected:
    void wire(ui::NoControls&) override {}

  private:
    Game& game_;
};

}  // namespace vandrosk
