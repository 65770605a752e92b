#include "ui/qt/client_surface.h"

#include <QPainter>
#include <QPen>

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
        pen.setWidth(std::max(1, line->lineWidth()));
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        // Twips to logical pixels: 15 to a pixel.
        p.drawLine(QPointF(line->x1() / 15.0, line->y1() / 15.0),
                   QPointF(line->x2() / 15.0, line->y2() / 15.0));
    }
}

}  // namespace ui
