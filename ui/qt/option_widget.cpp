#include "ui/qt/option_widget.h"

namespace ui {

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
    setFocusPolicy(Qt::NoFocus);
    // The game's back colour fills the button, as it fills a label.
    setBackgroundRole(QPalette::Window);
}

}  // namespace ui
