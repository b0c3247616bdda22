#include "reports/graphicwnd.h"

#include "model/globals.h"

#include <QPainter>

GraphicWnd::GraphicWnd() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Cloze Image"));
    resize(400, 300);
}

void GraphicWnd::paintEvent(QPaintEvent *)
{
    if (Globals::Clipart.isNull())
        return;
    QPainter p(this);
    p.drawImage(rect(), Globals::Clipart);
}
