#include "outfit/game_over_screen.h"

#include "shell/game.h"

namespace vandrosk {

namespace {

ui::ScreenDesign windowDesign() {
    ui::ScreenDesign d;
    d.caption = "Game Over";
    d.left = 1875;
    d.top = 2580;
    d.width = 7290;
    d.height = 3195;
    d.border = ui::Border::FixedSingle;
    d.minButton = false;
    d.maxButton = false;
    d.icon = "icon";
    return d;
}

}  // namespace

GameOverScreen::GameOverScreen(Game& game)
    : Form(game.runtime, "Form8", windowDesign()), game_(game) {
    (void)game_;
}

}  // namespace vandrosk
