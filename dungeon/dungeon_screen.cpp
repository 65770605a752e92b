#include "dungeon/dungeon_screen.h"

#include "shell/game.h"

namespace vandrosk {

namespace {

ui::ScreenDesign windowDesign() {
    ui::ScreenDesign d;
    d.caption = "Vandrosk";
    d.width = 9645;
    d.height = 7290;
    d.border = ui::Border::Sizable;
    d.maxButton = false;
    d.icon = "icon";
    return d;
}

}  // namespace

DungeonScreen::DungeonScreen(Game& game) : Form(game.runtime, "Form1", windowDesign()), game_(game) { (void)game_; }

}  // namespace vandrosk
