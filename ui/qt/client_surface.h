// The client area of a screen's window: its back colour and its lines, under every control.
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

#include "ui/control.h"

namespace ui {

class ClientSurface : public QWidget {
  public:
    ClientSurface(QWidget* parent, Color back);

    // The line controls drawn on the surface, in creation order; cleared when the screen's
    // controls go away.
    std::vector<const Control*>& lines() { return lines_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor back_;
    std::vector<const Control*> lines_;
};

}  // namespace ui
