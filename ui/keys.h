// The keys a player presses, as the runtime receives them: a typed character is its own code;
// keys that type nothing (Shift+Tab, the arrows, F1 to F12) have codes above every character.
// Their names are the script driver's and the recorder's (`Enter`, `Shift+Tab`, `F2`).
#pragma once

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

// The code of a key name: one ASCII character, or `Enter`, `Esc`, `Tab`, `Shift+Tab`, `Space`,
// `Left`, `Right`, `Up`, `Down`, `F1` to `F12`, `Ctrl+Q`. 0 when the name is none of these.
int keyCode(std::string_view name);
// The name of a key code, as keyCode reads it back; empty for a code no name stands for (a
// control character, a letter outside ASCII).
std::string keyName(int code);

}  // namespace ui
