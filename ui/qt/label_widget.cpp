/*
 * Holds a label's caption, colours, alignment and enabled look, and repaints only when a setter
 * changes one of them; paintEvent fills the back unless transparent, then draws the caption with
 * the widget's font and textFlags().
 */
#include "ui/qt/label_widget.h"

#include <QPainter>

namespace ui {

namespace {
QColor qcolor(Color c) {
    return QColor(c.r, c.g, c.b);
}
}  // namespace

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {}

void LabelWidget::setCaption(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    if (text == caption_) return;
    caption_ = std::move(text);
    update();
}

void LabelWidget::setColors(Color fore, Color back, bool transparent) {
    const QColor f = qcolor(fore), b = qcolor(back);
    if (f == fore_ && b == back_ && transparent == transparent_) return;
    fore_ = f;
    back_ = b;
    transparent_ = transparent;
    update();
}

void LabelWidget::setAlign(Align align) {
    // Any alignment other than Center or Right falls back to left.
    int a = Qt::AlignLeft;
    if (align == Align::Center) a = Qt::AlignHCenter;
    if (align == Align::Right) a = Qt::AlignRight;
    if (a == align_) return;
    align_ = a;
    update();
}

void LabelWidget::setLooksEnabled(bool enabled) {
    if (enabled == looksEnabled_) return;
    looksEnabled_ = enabled;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), back_);
    // An empty caption still gets its back filled when the label is opaque.
    if (caption_.isEmpty()) return;
    p.setFont(font());
    const int flags = textFlags();
    if (!looksEnabled_) {
        // The engraved look of a disabled caption: a white shadow under grey text.
        p.setPen(Qt::white);
        // The white copy goes first, one pixel right and down, so the grey text drawn at the
        // unshifted box lands on top of it.
        p.drawText(rect().translated(1, 1), flags, caption_);
        p.setPen(QColor(128, 128, 128));
    } else {
        p.setPen(fore_);
    }
    p.drawText(rect(), flags, caption_);
}

}  // namespace ui
