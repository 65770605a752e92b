// The game's keys, one table for every host: what each key means on the game's screens. The
// runtime's own keys (Tab, Shift+Tab, Space, the arrows, Enter, Esc, the menus' keys and the
// hosts' names for every key) are in ui/keys.h. Besides the walking keys, the keyboard's way to
// what only the mouse did: keys that no screen of the game reads, each going through the same
// input as the mouse action it stands for (and so obeying its rules: a disabled screen, an open
// box, a control out of reach). The hidden hot spots have none.
#pragma once

#include <string_view>

#include "ui/keys.h"

namespace vandrosk {

// The dungeon's walking keys: only the lower-case letters walk.
inline constexpr int kWalkUp = 'w';
inline constexpr int kWalkDown = 's';
inline constexpr int kWalkLeft = 'a';
inline constexpr int kWalkRight = 'd';
// The screen that takes the walking keys (the dungeon): a page on a touch screen shows its
// direction pad while this screen's window is showing.
inline constexpr std::string_view kWalkScreen = "Form1";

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

// Every key of the game by its meaning, as the hosts hand them on (the web host sends these rows
// to its page, whose direction pad presses the walking keys).
struct GameKey {
    std::string_view meaning;
    int code;
};
inline constexpr GameKey kGameKeys[] = {
    {"walk up", kWalkUp},
    {"walk down", kWalkDown},
    {"walk left", kWalkLeft},
    {"walk right", kWalkRight},
    {"status", kStatusKey},
    {"quit", kQuitKey},
    {"close what's new", kCloseWhatsNewKey},
};

}  // namespace vandrosk
