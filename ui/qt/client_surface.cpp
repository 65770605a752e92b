/*
 * Paints a screen's client area: the back colour over the whole widget, then each visible line
 * control in the order of lines(), so later lines cover earlier ones.
 */
#include "ui/qt/client_surface.h"

#include <QPainter>
#include <QPen>

#include "ui/twips.h"

namespace ui {

ClientSurface::ClientSurface(QWidget* parent, Color back)
    : QWidget(parent), back_(back.r, back.g, back.b) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void ClientSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    for (const Control* line : lines_) {
        if (!line->visible()) continue;
        const Color c = line->foreColor();
        QPen pen(QColor(c.r, c.g, c.b));
        // A line width of zero or less still draws one pixel wide.
        pen.setWidth(std::max(1, line->lineWidth()));
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(pixelsOf(line->x1()), pixelsOf(line->y1())),
                   QPointF(pixelsOf(line->x2()), pixelsOf(line->y2())));
    }
}

}  // namespace ui
