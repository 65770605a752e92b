#include "ui/keys.h"

namespace ui {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr NamedKey kNamed[] = {
    {"Enter", kEnter}, {"Esc", kEscape},   {"Tab", kTab},     {"Shift+Tab", kShiftTab},
    {"Space", kSpace}, {"Left", kLeft},    {"Right", kRight}, {"Up", kUp},
    {"Down", kDown},   {"Ctrl+Q", kCtrlQ},
};

}  // namespace

int keyCode(std::string_view name) {
    for (const NamedKey& k : kNamed)
        if (k.name == name) return k.code;
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        return c > 32 && c < 127 ? c : 0;
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char d : name.substr(1)) {
            if (d < '0' || d > '9') return 0;
            n = n * 10 + (d - '0');
        }
        if (name[1] != '0' && n >= 1 && n <= 12) return functionKey(n);
    }
    return 0;
}

std::string keyName(int code) {
    for (const NamedKey& k : kNamed)
        if (k.code == code) return std::string(k.name);
    if (code >= kF1 && code <= kF12) {
        // Appended, not "F" + a temporary: GCC 12 at -O3 warns falsely on a literal plus one.
        std::string name = "F";
        name += std::to_string(code - kF1 + 1);
        return name;
    }
    if (code > 32 && code < 127) return std::string(1, static_cast<char>(code));
    return {};
}

}  // namespace ui
