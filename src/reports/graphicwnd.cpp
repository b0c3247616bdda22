// The picture window.
#include "reports/graphicwnd.h"

#include "model/globals.h"
#include "platform/appearance.h"
#include "play/mainwindow.h"
#include "reports/reportrules.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

GraphicWnd::GraphicWnd()
    : QWidget(MainWindow::exists() ? MainWindow::instance() : nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Cloze Image"));
    resize(600, 400);
    setMinimumSize(600, 400);
    setMaximumSize(32000, 32000);
    Event_Open();
}

void GraphicWnd::Event_Open()
{
    // Set once: a later change of appearance leaves this window's colour alone.
    Appearance::applySecondaryBackground(this);

    QScreen *screen = QGuiApplication::screens().value(0);
    if (!screen)
        return;
    const QRect usable = screen->availableGeometry();
    const int mainWidth = MainWindow::exists() ? MainWindow::instance()->width() : 0;
    const int left = ReportRules::graphicLeftEdge(mainWidth, width(), usable.width());
    move(left, usable.top());
}

void GraphicWnd::Event_Activate()
{
    const QImage &picture = Globals::Clipart;
    if (picture.isNull())
        return;
    const int h =
        ReportRules::portraitHeight(width(), picture.width(), picture.height(), maximumHeight());
    if (h >= 0)
        resize(width(), h);
}

void GraphicWnd::paintEvent(QPaintEvent *)
{
    const QImage &picture = Globals::Clipart;
    if (picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, width(), height()), picture, picture.rect());
}

void GraphicWnd::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void GraphicWnd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown on request, the window comes forward as the active one (not when
    // it is only shown anew for the window manager).
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
}
