#include "dungeon/encounter_notice.h"

#include "shell/game.h"

namespace vandrosk {

namespace {

ui::ScreenDesign windowDesign() {
    ui::ScreenDesign d;
    d.caption = "Encounter";
    d.left = 3225;
    d.top = 2400;
    d.width = 5910;
    d.height = 3705;
    d.border = ui::Border::None;
    d.showInTaskbar = false;
    d.back = {224, 224, 224};
    return d;
}

}  // namespace

EncounterNotice::EncounterNotice(Game& game) : Form(game.runtime, "Form2", windowDesign()), game_(game) { (void)game_; }

}  // namespace vandrosk
