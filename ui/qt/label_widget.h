// A label of a screen: its caption drawn at the top of its box, wrapped at word boundaries, over
// its back colour or, when transparent, over whatever lies beneath (it still takes the mouse).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "ui/control.h"

namespace ui {

class LabelWidget : public QWidget {
  public:
    explicit LabelWidget(QWidget* parent);

    void setCaption(const std::string& caption);
    void setColors(Color fore, Color back, bool transparent);
    void setAlign(Align align);
    // A disabled label draws its caption greyed; it stays a Qt-enabled widget so that the mouse
    // keeps reaching the runtime, which applies the game's own rules.
    void setLooksEnabled(bool enabled);

    const QString& caption() const { return caption_; }
    // How the caption is laid out in the box: aligned, from the top, wrapped at words.
    int textFlags() const { return align_ | Qt::AlignTop | Qt::TextWordWrap; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    bool transparent_ = false;
    bool looksEnabled_ = true;
    int align_ = Qt::AlignLeft;
};

}  // namespace ui
