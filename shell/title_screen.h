#pragma once

#include "ui/screen.h"

namespace vandrosk {

class Game;

struct TitleControls {
    explicit TitleControls(ui::Screen& s);
    ui::Control Label1, Image1, Image2;
    ui::Control mnuFile, mnuNew, mnuExit, mnuHelp, mnuwNew, mnuAbout;
};

// Form5: the title screen, the first screen of every run.
class TitleScreen : public ui::Form<TitleControls> {
  public:
    explicit TitleScreen(Game& game);

    void mnuNewClick();
    void mnuExitClick();
    void mnuwNewClick();
    void mnuAboutClick();

  protected:
    void wire(TitleControls& c) override;
    void load() override;

  private:
    Game& game_;
};

}  // namespace vandrosk
