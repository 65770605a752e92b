#pragma once

#include <string>

#include "ui/screen.h"

namespace vandrosk {

class Game;

struct StatusControls {
    explicit StatusControls(ui::Screen& s);
    // The captions and the hero's numbers beside them; Label6 is the hidden hot spot over the
    // "HP:" caption.
    ui::Control Label1, str, Label2, att, Label3, def, Label4, hp, Label6, Label5, herbs;
    // Use (eat a herb) and Store (the outfitting screen again).
    ui::Control command1, Command2;
    ui::Control Timer1;
};

// Form4: the status panel that pops up over the dungeon's status icon.
class StatusPanel : public ui::Form<StatusControls> {
  public:
    explicit StatusPanel(Game& game);

    // Handlers.
    void Timer1Tick();
    void command1Click();
    void Command2Click();
    void Label6Click();
    // F2 closes the panel as the pointer over the dungeon's floor does.
    void keyPress(int ch) override;

  protected:
    void wire(StatusControls& c) override;

  private:
    // The hit points as the panel shows them: current and maximum, "12/40".
    std::string hitPoints() const;

    Game& game_;
};

}  // namespace vandrosk
