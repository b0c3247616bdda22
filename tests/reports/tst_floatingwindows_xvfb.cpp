// The dictionary and picture windows on a desktop with a window manager: they
// stay in front of the main window whatever is created when (the window
// manager's own stacking order is read back from the root window), and the
// picture window fits the screen, its picture where the placement rule puts it.
#include "app/app.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "reports/dictwnd.h"
#include "reports/graphicwnd.h"
#include "reports/reportrules.h"
#include "support/looks.h"
#include "support/pageserver.h"
#include "support/windowmanager.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>

namespace {

// The client windows bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    QProcess p;
    p.start(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!p.waitForFinished(30000))
        return {};
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(QString::fromLatin1(p.readAllStandardOutput())); it.hasNext();)
        ids << it.next().captured(0).toULongLong(nullptr, 16);
    return ids;
}

// Whether both floating windows are stacked above the main window.
bool inFront(QWidget *main, const QList<QWidget *> &floating, QString *why)
{
    const QList<WId> order = stacking();
    const qsizetype m = order.indexOf(main->winId());
    *why = QStringLiteral("stacking %1, main %2").arg(order.size()).arg(m);
    if (m < 0)
        return false;
    for (QWidget *f : floating) {
        const qsizetype at = order.indexOf(f->winId());
        *why += QStringLiteral(", %1 at %2").arg(f->windowTitle()).arg(at);
        if (at < m)
            return false;
    }
    return true;
}

} // namespace

class TestFloatingWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void floatingWindowsStayInFront_data();
    void floatingWindowsStayInFront();
    void pictureWindowFitsTheScreen_data();
    void pictureWindowFitsTheScreen();

private:
    WindowManager wm;
    PageServer pages;
};

void TestFloatingWindows::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (!wm.start())
        QSKIP("openbox is not installed (a window manager stacks the windows)");
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    MainWindow::SoundPlayer = [](const QString &) {};
    QVERIFY(pages.start());
    MainWindow::SetLookupBaseForTesting(pages.base());
}

void TestFloatingWindows::cleanup()
{
    DictWnd::closeIfOpen();
    GraphicWnd::closeIfOpen();
    if (MainWindow::exists())
        delete MainWindow::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Globals::Clipart = QImage();
}

void TestFloatingWindows::floatingWindowsStayInFront_data()
{
    QTest::addColumn<bool>("panelFirst");
    // The main window's web panel made after the floating windows replaces
    // its native window; made before, the floating windows come after it.
    QTest::newRow("floating windows, then look-up on") << false;
    QTest::newRow("look-up on, then floating windows") << true;
}

void TestFloatingWindows::floatingWindowsStayInFront()
{
    QFETCH(bool, panelFirst);
    Dialogs::ScriptedProvider dialogs;
    MainWindow *w = MainWindow::instance();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(w, 30000));
    Globals::Clipart = QImage(300, 400, QImage::Format_RGB32);
    Globals::Clipart.fill(Qt::darkGreen);
    w->Toolbar11->TBGraphic->setEnabled(true);

    auto lookupOn = [&] {
        QCOMPARE(w->Toolbar11->TBDictionary->text(), QStringLiteral("Defn Off"));
        w->Toolbar11->TBDictionary->trigger();
        QVERIFY(w->LookupView->engineView());
    };
    auto openFloating = [&] {
        App::OptionsOpenDictionaryWindow_Action();
        w->Toolbar11->TBGraphic->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(DictWnd::instance(), 30000));
        QVERIFY(QTest::qWaitForWindowExposed(GraphicWnd::instance(), 30000));
    };
    if (panelFirst)
        lookupOn();
    openFloating();
    const QList<QWidget *> floating{DictWnd::instance(), GraphicWnd::instance()};
    QList<QPoint> places;
    for (QWidget *f : floating)
        places << f->geometry().topLeft();
    if (!panelFirst)
        lookupOn();
    QString why;
    QTRY_VERIFY2_WITH_TIMEOUT(inFront(w, floating, &why), qPrintable(why), 20000);
    // Where they were.
    for (qsizetype i = 0; i < floating.size(); ++i)
        QTRY_COMPARE_WITH_TIMEOUT(floating[i]->geometry().topLeft(), places[i], 20000);
    // And they stay there, also when the main window is activated.
    w->activateWindow();
    QTest::qWait(500);
    QVERIFY2(inFront(w, floating, &why), qPrintable(why));

    // Opening the dictionary again keeps it in front; look-ups load into it.
    App::OptionsOpenDictionaryWindow_Action();
    QTest::qWait(300);
    QVERIFY2(inFront(w, floating, &why), qPrintable(why));
    QVERIFY(DictWnd::instance()->isVisible());
}

void TestFloatingWindows::pictureWindowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("tall") << QSize(300, 900) << "tall";
    QTest::newRow("portrait that fits") << QSize(300, 408) << "fitting";
    QTest::newRow("wide") << QSize(800, 600) << "wide";
}

void TestFloatingWindows::pictureWindowFitsTheScreen()
{
    QFETCH(QSize, picture);
    QFETCH(QString, name);
    MainWindow *w = MainWindow::instance();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1300, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, 30000));
    QCOMPARE(w->width(), 1300);
    Globals::Clipart = Looks::twoColourPicture(picture);
    w->Toolbar11->TBGraphic->setEnabled(true);
    w->Toolbar11->TBGraphic->trigger();
    GraphicWnd *g = GraphicWnd::instance();
    QVERIFY(QTest::qWaitForWindowExposed(g, 30000));
    QTRY_VERIFY_WITH_TIMEOUT(g->windowHandle()->frameMargins().top() > 0, 20000);

    const QRect usable = QGuiApplication::screens().first()->availableGeometry();
    const QMargins m = g->windowHandle()->frameMargins();
    const QSize expected =
        ReportRules::pictureWindowSize({600, 400}, picture, usable.height() - m.top() - m.bottom());
    QTRY_COMPARE_WITH_TIMEOUT(g->size(), expected, 20000);
    if (name == QLatin1String("tall")) {
        // As high as the usable area, frame included, and in proportion.
        QVERIFY(expected.width() < 600);
        QTRY_COMPARE_WITH_TIMEOUT(g->frameGeometry().height(), usable.height(), 20000);
        QVERIFY(qAbs(double(g->width()) / g->height() - 1.0 / 3) * g->height() < 1);
    } else {
        QCOMPARE(expected.width(), 600);
    }
    QTRY_VERIFY_WITH_TIMEOUT(usable.contains(g->frameGeometry()), 20000);
    // The picture begins at the left edge the rule gives: the main window's width.
    QTRY_COMPARE_WITH_TIMEOUT(g->geometry().x(), 1300, 20000);
    const QRect inside = g->geometry();
    QImage screen;
    auto painted = [&] {
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return QColor(screen.pixel(inside.left(), inside.top() + 5)) == QColor(Qt::red)
               && QColor(screen.pixel(inside.right(), inside.bottom() - 5)) == QColor(Qt::blue);
    };
    QTRY_VERIFY_WITH_TIMEOUT(painted(), 20000);
    QVERIFY(screen.copy(g->frameGeometry())
                .save(Looks::screenshotPath(QStringLiteral("picture-window-") + name)));
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestFloatingWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_floatingwindows_xvfb.moc"
