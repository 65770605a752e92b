#pragma once

#include <array>

#include "shell/armoury.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// One weapon's frames: 0 the stance, 1 to 4 the swing, 5 the hero hurt.
using FrameSet = std::array<ui::Control, 6>;

// One frame set per weapon of the armoury, in its order.
struct SpriteBankControls {
    explicit SpriteBankControls(ui::Screen& s);
    std::array<FrameSet, std::size(kWeapons)> weapons;

    // The frames of a weapon of the armoury.
    FrameSet& framesOf(const Weapon& weapon) {
        return weapons[static_cast<std::size_t>(&weapon - kWeapons)];
    }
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
