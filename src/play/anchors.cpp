/*
 * Resize events of the container reach apply through the event filter, and apply adds the change
 * in width and height to each child's current geometry.
 */
#include "play/anchors.h"

#include <QEvent>
#include <QWidget>

Anchors::Anchors(QWidget *container, QSize designSize)
    : QObject(container), m_container(container), m_last(designSize)
{
    container->installEventFilter(this);
}

void Anchors::add(QWidget *child, int locks) { m_entries.append({child, locks}); }

void Anchors::apply(const QSize &newSize)
{
    const int dw = newSize.width() - m_last.width();
    const int dh = newSize.height() - m_last.height();
    // Stored before any child moves, so a repeated call with the same size changes nothing.
    m_last = newSize;
    if (dw == 0 && dh == 0)
        return;
    for (const Entry &e : m_entries) {
        QRect g = e.widget->geometry();
        // Locked on both sides: stretch; on the far side only: move with it.
        if ((e.locks & Left) && (e.locks & Right))
            g.setWidth(g.width() + dw);
        else if (e.locks & Right)
            g.translate(dw, 0);
        // With dh = 20, both locks make a height of 100 into 120, while Bottom alone moves the
        // child down 20.
        if ((e.locks & Top) && (e.locks & Bottom))
            g.setHeight(g.height() + dh);
        else if (e.locks & Bottom)
            g.translate(0, dh);
        e.widget->setGeometry(g);
    }
    if (afterResize)
        afterResize();
}

bool Anchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        apply(m_container->size());
    // The base filter returns false, so the container still handles its own resize.
    return QObject::eventFilter(watched, event);
}
