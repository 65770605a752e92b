/*
 * Maps keys between host names, driver names and runtime codes, all through the one table.
 * hostKeyCode reads the Qt or browser column. keyCode reads the driver column, then falls back to
 * one printable ASCII character. keyName works in reverse, with the first matching row winning.
 */
#include "ui/keys.h"

namespace ui {

// Numpad Enter and Backspace have no name of the driver's: the driver types neither.
const KeyRow kKeyRows[] = {
    {"Enter", "Return", "Enter", kEnter, kEnter},
    {"", "Enter", "", kEnter, kEnter},
    {"Esc", "Esc", "Escape", kEscape, kEscape},
    {"Tab", "Tab", "Tab", kTab, kShiftTab},
    {"Shift+Tab", "Backtab", "", kShiftTab, kShiftTab},
    {"Space", "Space", " ", kSpace, kSpace},
    {"Left", "Left", "ArrowLeft", kLeft, kLeft},
    {"Right", "Right", "ArrowRight", kRight, kRight},
    {"Up", "Up", "ArrowUp", kUp, kUp},
    {"Down", "Down", "ArrowDown", kDown, kDown},
    {"", "Backspace", "Backspace", 8, 8},
    {"F1", "F1", "F1", functionKey(1), functionKey(1)},
    {"F2", "F2", "F2", functionKey(2), functionKey(2)},
    {"F3", "F3", "F3", functionKey(3), functionKey(3)},
    {"F4", "F4", "F4", functionKey(4), functionKey(4)},
    {"F5", "F5", "F5", functionKey(5), functionKey(5)},
    {"F6", "F6", "F6", functionKey(6), functionKey(6)},
    {"F7", "F7", "F7", functionKey(7), functionKey(7)},
    {"F8", "F8", "F8", functionKey(8), functionKey(8)},
    {"F9", "F9", "F9", functionKey(9), functionKey(9)},
    {"F10", "F10", "F10", functionKey(10), functionKey(10)},
    {"F11", "F11", "F11", functionKey(11), functionKey(11)},
    {"F12", "F12", "F12", functionKey(12), functionKey(12)},
    // Ctrl+Q: the Qt host names it by its letter and Control (ScreenWindow::keyOf).
    {"Ctrl+Q", "", "", kCtrlQ, kCtrlQ},
};
const std::size_t kKeyRowCount = sizeof kKeyRows / sizeof kKeyRows[0];

// The empty check matters: several rows leave a host column empty (Ctrl+Q has both empty), so ""
// would otherwise match them.
int hostKeyCode(std::string_view hostName, bool fromBrowser, bool shift) {
    if (hostName.empty()) return 0;
    for (const KeyRow& k : kKeyRows)
        if ((fromBrowser ? k.browser : k.qt) == hostName) return shift ? k.shifted : k.code;
    return 0;
}

char32_t accessKeyOf(std::string_view caption) {
    // Stops before the last character, so a trailing lone "&" marks nothing. "&File" gives 'f'.
    // Non-ASCII bytes come back as raw bytes.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const auto c = static_cast<unsigned char>(caption[++i]);
        if (c == '&') continue;  // "&&" is an "&" shown
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    }
    return 0;
}

int keyCode(std::string_view name) {
    // Rows with no driver name (numpad Enter, Backspace) must not match "".
    if (name.empty()) return 0;
    for (const KeyRow& k : kKeyRows)
        if (k.name == name) return k.code;
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        // Space (32) is excluded, so " " gives 0 and only "Space" names it.
        return c > 32 && c < 127 ? c : 0;
    }
    return 0;
}

// kEnter has two rows, and the first named one wins, giving "Enter". Backspace (8) has only an
// unnamed row and falls below 33, so it gives an empty name.
std::string keyName(int code) {
    for (const KeyRow& k : kKeyRows)
        if (k.code == code && !k.name.empty()) return std::string(k.name);
    if (code > 32 && code < 127) return std::string(1, static_cast<char>(code));
    return {};
}

}  // namespace ui
