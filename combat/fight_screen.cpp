/*
 * Builds the fight screen as Form3 on the game's runtime, in a borderless window with the caption
 * "Fighting Screen" that stays out of the taskbar.
 */
#include "combat/fight_screen.h"

#include "shell/game.h"

namespace vandrosk {

namespace {

ui::ScreenDesign windowDesign() {
    ui::ScreenDesign d;
    d.caption = "Fighting Screen";
    d.left = 2250;
    d.top = 2820;
    d.width = 6855;
    d.height = 4245;
    d.border = ui::Border::None;
    d.showInTaskbar = false;
    return d;
}

}  // namespace

FightScreen::FightScreen(Game& game) : Form(game.runtime, "Form3", windowDesign()), game_(game) {
    (void)game_;
}

}  // namespace vandrosk
