// The keyboard's way to what only the mouse did: keys that no screen of the game reads, each
// going through the same input as the mouse action it stands for (and so obeying its rules: a
// disabled screen, an open box, a control out of reach). The hidden hot spots have none.
#pragma once

#include "ui/keys.h"

namespace vandrosk {

// F2 on the dungeon: what the pointer over the status icon does (the status panel opens), or,
// with the panel showing, what the pointer over the floor does (it closes). F2 on the panel
// closes it the same way.
inline constexpr int kStatusKey = ui::functionKey(2);
// Ctrl+Q on the dungeon (the desktop's quit key): a click on "Click here to quit game", which
// ends the game at once. It was F10, which opens the menus on every other window: a player
// reaching for a menu lost the run.
inline constexpr int kQuitKey = ui::kCtrlQ;
// L on the dungeon ("look"), a key the game gives no other meaning: says where the hero stands
// from the door, the level, the hit points, the herbs and the cash. Nothing on screen changes.
inline constexpr int kWhereKey = 'l';
// Esc on the what's-new screen: the window's close button.
inline constexpr int kCloseWhatsNewKey = ui::kEscape;

}  // namespace vandrosk
