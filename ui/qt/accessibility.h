// The game's windows as assistive technology sees them (Qt's accessibility, AT-SPI on Linux):
// labels as text, images as pictures, option buttons as radio buttons whose press and toggle go
// through the game like a click, and a client surface that shows only the controls the runtime
// exposes (never a hot spot, never a control outside its window). Names and roles come from the
// core (ui/accessible.h); this only hands them on.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace ui {

// Installs the factory of the game's accessible interfaces; call once after QApplication.
void installAccessibility();

// A window's voice: a widget that assistive technology sees as a notification and that shows
// nothing on the window. Orca 43 on Qt 6.4 presents a notification each time it is shown (it
// ignores text changes of labels and any change of a name or description Qt sends), so
// announce() hides it, gives it the words and shows it again.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
};

}  // namespace ui
