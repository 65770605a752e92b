#include "outfit/outfit_screen.h"

#include "shell/game.h"

namespace vandrosk {

namespace {

ui::ScreenDesign windowDesign() {
    ui::ScreenDesign d;
    d.caption = "Vandrosk 1.2 - Select your stuff";
    d.left = 1545;
    d.top = 840;
    d.width = 9705;
    d.height = 5880;
    d.border = ui::Border::None;
    d.showInTaskbar = false;
    d.back = {0, 192, 192};
    return d;
}

}  // namespace

OutfitScreen::OutfitScreen(Game& game) : Form(game.runtime, "Form6", windowDesign()), game_(game) { (void)game_; }

}  // namespace vandrosk
