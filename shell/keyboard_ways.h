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
// F10 on the dungeon: a click on "Click here to quit game".
inline constexpr int kQuitKey = ui::functionKey(10);
// Esc on the what's-new screen: the window's close button.
inline constexpr int kCloseWhatsNewKey = ui::kEscape;

}  // namespace vandrosk
