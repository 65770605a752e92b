// An option button whose check mark only ever shows the game's value: a click asks the runtime,
// and the model decides which option of the group is selected.
#pragma once

#include <QRadioButton>

namespace ui {

class OptionWidget : public QRadioButton {
  public:
    explicit OptionWidget(QWidget* parent);

  protected:
    // Qt would check the button itself on a click; the game's model does that instead.
    void nextCheckState() override {}
};

}  // namespace ui
