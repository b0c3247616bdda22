/*
 * Paints a coloured box with its frame and repaints when the colour changes.
 */
#include "play/striprect.h"

#include <QPainter>

StripRect::StripRect(QWidget *parent) : QWidget(parent) {}

void StripRect::setFillColor(const QColor &c)
{
    m_fill = c;
    update();
}

void StripRect::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's size, so the shrink keeps its
    // right and bottom edges inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
