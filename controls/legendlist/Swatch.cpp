/*
 * Paints the swatch, and repaints it only when its colour actually changes.
 */
#include "controls/legendlist/Swatch.h"

#include <QPainter>

namespace plotvane {

void Swatch::SetFillColor(const QColor& colour) {
    if (colour != fill_) {
        fill_ = colour;
        update();
    }
}

void Swatch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace plotvane
