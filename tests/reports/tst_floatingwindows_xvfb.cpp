// The dictionary and picture windows stay in front of the main window on a
// desktop with a window manager, whatever is created when: the window
// manager's own stacking order is read back from the root window.
#include "app/app.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "reports/dictwnd.h"
#include "reports/graphicwnd.h"
#include "support/pageserver.h"
#include "support/windowmanager.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QWebEngineView>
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
    QVERIFY(QTest::qWaitForWindowExposed(w));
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
        QVERIFY(QTest::qWaitForWindowExposed(DictWnd::instance()));
        QVERIFY(QTest::qWaitForWindowExposed(GraphicWnd::instance()));
    };
    if (panelFirst)
        lookupOn();
    openFloating();
    const QList<QWidget *> floating{DictWnd::instance(), GraphicWnd::instance()};
    QList<QRect> frames;
    for (QWidget *f : floating)
        frames << f->frameGeometry();
    if (!panelFirst)
        lookupOn();
    QString why;
    QTRY_VERIFY2_WITH_TIMEOUT(inFront(w, floating, &why), qPrintable(why), 20000);
    // Where they were.
    for (qsizetype i = 0; i < floating.size(); ++i)
        QTRY_COMPARE_WITH_TIMEOUT(floating[i]->frameGeometry(), frames[i], 20000);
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

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestFloatingWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_floatingwindows_xvfb.moc"
