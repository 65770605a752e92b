// The game's windows as assistive technology sees them (Qt's accessibility, AT-SPI on Linux):
// labels as text, images as pictures, option buttons as radio buttons whose press and toggle go
// through the game like a click, and a client surface that shows only the controls the runtime
// exposes (never a hot spot, never a control outside its window). Names and roles come from the
// core (ui/accessible.h); this only hands them on.
#pragma once

#include <QAccessible>

namespace ui {

// Installs the factory of the game's accessible interfaces; call once after QApplication.
void installAccessibility();

}  // namespace ui
