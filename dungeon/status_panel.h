#pragma once

#include "ui/plain_controls.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// Form4: the status panel that pops up over the dungeon's status icon.
class StatusPanel : public ui::Form<ui::NoControls> {
  public:
    explicit StatusPanel(Game& game);

  protected:
    void wire(ui::NoControls&) override {}

  private:
    Game& game_;
};

}  // namespace vandrosk
