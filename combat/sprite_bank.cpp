/*
 * Builds the never-shown Form7: one set of six hidden picture stores per armoury weapon, in
 * kWeapons order, on a borderless window kept off the taskbar.
 */
#include "combat/sprite_bank.h"

#include <utility>

#include "shell/game.h"

namespace vandrosk {

using namespace ui;

namespace {

ScreenDesign windowDesign() {
    ScreenDesign d;
    d.caption = "Sprites";
    d.border = Border::None;
    d.showInTaskbar = false;
    return d;
}

// A weapon's six picture stores, named after its store.
FrameSet frameSet(Screen& s, const Weapon& weapon) {
    // The six stores share the weapon's store name and differ only by the index i, 0 to 5.
    auto frame = [&](int i) {
        return Control(s, Kind::Store, weapon.store,
                       {.visible = false, .picture = weapon.frames[std::size_t(i)]}, i);
    };
    return {frame(0), frame(1), frame(2), frame(3), frame(4), frame(5)};
}

}  // namespace

SpriteBankControls::SpriteBankControls(Screen& s)
    : weapons([&]<std::size_t... I>(std::index_sequence<I...>) {
          // Expands over kWeapons so each FrameSet sits at its weapon's own index, which framesOf
          // relies on.
          return std::array<FrameSet, sizeof...(I)>{frameSet(s, kWeapons[I])...};
      }(std::make_index_sequence<std::size(kWeapons)>{})) {}

SpriteBank::SpriteBank(Game& game) : Form(game.runtime, "Form7", windowDesign()) {}

}  // namespace vandrosk
