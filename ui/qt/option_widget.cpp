#include "ui/qt/option_widget.h"

namespace ui {

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace ui
