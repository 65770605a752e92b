// The game's modal message box: a text, a title and OK or Yes and No. Like the boxes of the
// classic desktop, Ctrl+C copies the box's title, text and buttons to the clipboard.
#pragma once

#include <QMessageBox>

#include "ui/runtime.h"

namespace ui {

class MessageBox : public QMessageBox {
  public:
    MessageBox(const std::string& text, const std::string& title, Buttons buttons);

    // The answer for the button that closed the box (No or OK when none did).
    Answer answer() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Buttons buttons_;
};

}  // namespace ui
