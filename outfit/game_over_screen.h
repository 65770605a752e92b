#pragma once

#include "ui/screen.h"

namespace vandrosk {

class Game;

struct GameOverControls {
    explicit GameOverControls(ui::Screen& s);
    // "Game Over...", the emblem, Continue (the default button), Quit Game (the cancel button)
    // and the countdown.
    ui::Control Label1, Image1, Command1, Command2, Label2;
    // Continue's caption, and the countdown's seconds.
    ui::Control Timer1, Timer2;
};

// Form8: the game-over screen with its continues and countdown.
class GameOverScreen : public ui::Form<GameOverControls> {
  public:
    explicit GameOverScreen(Game& game);

    // Handlers.
    void Timer1Tick();
    void Timer2Tick();
    void Command1Click();
    void Command2Click();
    void closeRequested() override;

  protected:
    void wire(GameOverControls& c) override;
    void load() override;

  private:
    Game& game_;
};

}  // namespace vandrosk
