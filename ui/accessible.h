// What assistive technology is told of a control: its role, the name a person hears, whether
// its text is live (each change announced), and whether it is shown to assistive technology at
// all. Each screen gives these beside its design, one row per control that needs more than the
// default; hosts only expose what accessible() answers.
#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

enum class Role {
    Automatic,  // from the kind: buttons, option buttons as radio buttons, labels as text,
                // images as pictures, menu items; lines, stores and timers are never shown
    Hidden,     // never shown to assistive technology (the hidden hot spots)
    Button,
    Radio,
    Text,
    Picture,
    MenuItem,
};

// One row of a screen's accessible design. In `name`, "%" stands for the control's own caption
// and "{control}" for the caption of another control of the screen, each without the "&" of an
// access key; no name gives the caption. `compute`, when set, gives the name instead.
struct AccessibleDesign {
    const char* control = nullptr;
    int index = -1;  // -1: the row holds for every control of that name
    Role role = Role::Automatic;
    const char* name = nullptr;
    bool live = false;  // the text is live: every change is announced
    // What the control is about, said after its name when it takes the focus (what a mouse
    // player reads on hover).
    const char* description = nullptr;
    std::function<std::string(const Control&)> compute{};
};

struct Accessible {
    Role role = Role::Hidden;
    std::string name;
    std::string description;
    bool live = false;
    // Shown to assistive technology now: not hidden by its role, visible, and not lying wholly
    // outside its window (a control the player cannot see is not there for a screen reader
    // either).
    bool exposed = false;
};

Accessible accessible(const Control& control);
// A caption without the "&" that marks its access key ("&&" stays one "&").
std::string withoutAccessKey(const std::string& caption);

}  // namespace ui
