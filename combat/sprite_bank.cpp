#include "combat/sprite_bank.h"

#include "shell/game.h"

namespace vandrosk {

namespace {

ui::ScreenDesign windowDesign() {
    ui::ScreenDesign d;
    d.caption = "Sprites";
    d.border = ui::Border::None;
    d.showInTaskbar = false;
    return d;
}

}  // namespace

SpriteBank::SpriteBank(Game& game) : Form(game.runtime, "Form7", windowDesign()), game_(game) {
    (void)game_;
}

}  // namespace vandrosk
