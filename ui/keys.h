// The keys a player presses, as the runtime receives them: a typed character is its own code;
// keys that type nothing (Shift+Tab, the arrows, F1 to F12) have codes above every character.
// Their names are the script driver's and the recorder's (`Enter`, `Shift+Tab`, `F2`).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
// Ctrl+Q: the control character it types.
inline constexpr int kCtrlQ = 17;

// Keys without a character: past the last code point, so no typed character can be taken for
// one of them.
inline constexpr int kNoCharacter = 0x110000;
inline constexpr int kShiftTab = kNoCharacter + 1;
inline constexpr int kLeft = kNoCharacter + 2;
inline constexpr int kRight = kNoCharacter + 3;
inline constexpr int kUp = kNoCharacter + 4;
inline constexpr int kDown = kNoCharacter + 5;
inline constexpr int kF1 = kNoCharacter + 16;  // F1 to F12 follow one another
inline constexpr int kF12 = kF1 + 11;

constexpr int functionKey(int n) {
    return kF1 + n - 1;
}

// Keys the runtime gives a meaning to on every screen, whatever the game does with them: F10 opens
// a window's menu bar, and in an open menu the arrows move, Enter chooses, Esc closes and a
// letter chooses the item it marks. The hosts open and walk their menus with these.
inline constexpr int kMenuBarKey = kF1 + 9;  // F10
inline constexpr int kMenuNext = kDown;
inline constexpr int kMenuPrevious = kUp;
inline constexpr int kMenuRight = kRight;
inline constexpr int kMenuLeft = kLeft;
inline constexpr int kMenuChoose = kEnter;
inline constexpr int kMenuClose = kEscape;

// The keys as each host calls them, one row a key, read by the desktop host, the web host (which
// sends the rows to its page) and the script driver: `name` is the driver's and the recorder's
// name (empty: the driver has none), `qt` the desktop toolkit's portable name of the key,
// `browser` a browser's KeyboardEvent.key. With Shift held, a row's key gives `shifted`.
struct KeyRow {
    std::string_view name;
    std::string_view qt;
    std::string_view browser;
    int code;
    int shifted;
};
extern const KeyRow kKeyRows[];
extern const std::size_t kKeyRowCount;

// The code of a key as a host names it (KeyRow::qt or KeyRow::browser), with Shift held or not;
// 0 when no row names it (a typed character goes by its text instead). F1 to F12 are rows too.
int hostKeyCode(std::string_view hostName, bool fromBrowser, bool shift);

// The access key a caption marks with "&" (lower case; "&&" marks none), 0 when it marks none.
char32_t accessKeyOf(std::string_view caption);

// The code of a key name: one ASCII character, or `Enter`, `Esc`, `Tab`, `Shift+Tab`, `Space`,
// `Left`, `Right`, `Up`, `Down`, `F1` to `F12`, `Ctrl+Q`. 0 when the name is none of these.
int keyCode(std::string_view name);
// The name of a key code, as keyCode reads it back; empty for a code no name stands for (a
// control character, a letter outside ASCII).
std::string keyName(int code);

}  // namespace ui
