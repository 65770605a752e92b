#pragma once

#include <array>

#include "ui/screen.h"

namespace vandrosk {

class Game;

// One weapon's frames: 0 the stance, 1 to 4 the swing, 5 the hero hurt.
using FrameSet = std::array<ui::Control, 6>;

struct SpriteBankControls {
    explicit SpriteBankControls(ui::Screen& s);
    FrameSet sword1, sword2, sword3, sword4, sword5, range1;
};

// Form7: the sprite bank, never shown; it holds the weapons' animation frames, which the fight
// screen copies out of it.
class SpriteBank : public ui::Form<SpriteBankControls> {
  public:
    explicit SpriteBank(Game& game);

  protected:
    void wire(SpriteBankControls&) override {}
};

}  // namespace vandrosk
