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
    // Only a key pressed after the box is shown answers it: an auto-repeated press, and the
    // release of a key that went down before the box opened (a button clicks on the release
    // of Space), are swallowed. Holding Space on Attack no longer answers the death box, nor
    // presses Continue behind it, before the player has heard the hero died.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Buttons buttons_;
    QList<int> pressedHere_;
};

}  // namespace ui
