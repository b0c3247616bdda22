// The picture window.
#include "reports/graphicwnd.h"

#include "model/globals.h"
#include "model/texts.h"
#include "platform/appearance.h"
#include "play/mainwindow.h"
#include "reports/reportrules.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {
QRect usableArea()
{
    QScreen *screen = QGuiApplication::screens().value(0);
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(const QWidget *w)
{
    return w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
}
} // namespace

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

    const QRect usable = usableArea();
    if (usable.isEmpty())
        return;
    MainWindow *main = MainWindow::exists() ? MainWindow::instance() : nullptr;
    const int mainWidth = main ? main->width() : 0;
    const int left = ReportRules::graphicLeftEdge(mainWidth, width(), usable.width());
    const bool beside = qint64(mainWidth) + width() < usable.width();
    // The left edge is the picture's: beside the main window the frame's
    // border lies left of it; against the screen's right edge the whole frame
    // stays on the screen, its title bar at the usable area's top. Placed by
    // its inside, which the window manager keeps exactly where it is asked to;
    // the frame is not known before the window is first shown, and is taken
    // to be the main window's.
    const QMargins m = main ? frameMargins(main) : QMargins();
    const int x = beside ? left : left - m.right();
    setGeometry(QRect(QPoint(x, usable.top() + m.top()), size()));
}

void GraphicWnd::Event_Activate()
{
    const QImage &picture = Globals::Clipart;
    if (picture.isNull())
        return;
    // A portrait picture too tall for the screen is scaled to its usable height.
    const QRect usable = usableArea();
    const QMargins m = frameMargins(this);
    const QSize fitted = ReportRules::pictureWindowSize(
        size(), picture.size(), usable.height() - m.top() - m.bottom(), maximumHeight());
    if (fitted == size())
        return;
    setMinimumSize(minimumSize().boundedTo(fitted));
    resize(fitted);
    // Its frame stays on the usable area: a window grown past its foot goes up.
    const int frameHeight = fitted.height() + m.top() + m.bottom();
    if (!usable.isEmpty() && frameGeometry().top() + frameHeight > usable.bottom() + 1)
        move(frameGeometry().left(), qMax(usable.top(), usable.bottom() + 1 - frameHeight));
}

void GraphicWnd::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Closed by its own close box it is hidden as by the toolbar: the button
    // offers to show it again.
    if (!MainWindow::exists())
        return;
    QAction *button = MainWindow::instance()->Toolbar11->TBGraphic;
    if (button->isEnabled() && button->text() == AppTexts::kGraphicOff())
        button->setText(AppTexts::kGraphicOn());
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
