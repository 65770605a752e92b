#pragma once

#include "ui/screen.h"

namespace vandrosk {

class Game;

struct WhatsNewControls {
    explicit WhatsNewControls(ui::Screen& s);
    ui::Control Label1, Image1, Label2, Label3;
};

// Form9: the what's-new screen, opened from the title screen's Help menu.
class WhatsNewScreen : public ui::Form<WhatsNewControls> {
  public:
    explicit WhatsNewScreen(Game& game);

    // Esc closes the window as its close button does.
    void keyPress(int ch) override;

  protected:
    void wire(WhatsNewControls&) override {}
    void load() override;

  private:
    Game& game_;
};

}  // namespace vandrosk
