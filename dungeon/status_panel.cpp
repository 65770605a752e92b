#include "dungeon/status_panel.h"

#include "shell/game.h"

namespace vandrosk {

namespace {

ui::ScreenDesign windowDesign() {
    ui::ScreenDesign d;
    d.caption = "Status";
    d.width = 2370;
    d.height = 3735;
    d.border = ui::Border::None;
    d.showInTaskbar = false;
    d.back = {0, 0, 255};
    return d;
}

}  // namespace

StatusPanel::StatusPanel(Game& game) : Form(game.runtime, "Form4", windowDesign()), game_(game) {
    (void)game_;
}

}  // namespace vandrosk
