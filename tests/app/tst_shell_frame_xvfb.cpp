// The main window on a desktop whose windows have title bars: its whole frame
// fits the usable area, and the status strip at its bottom stays on the screen.
#include "app/app.h"
#include "platform/speech.h"
#include "play/mainwindow.h"
#include "play/striprect.h"
#include "support/windowmanager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

class TestShellFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void framedWindowFitsTheUsableArea();

private:
    QTemporaryDir m_home;
    WindowManager m_wm;
};

void TestShellFrame::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (!m_wm.start())
        QSKIP("openbox is not installed (a window manager is needed for frames)");
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    App::EarlyStartup();
}

void TestShellFrame::framedWindowFitsTheUsableArea()
{
    App::LateStartup();
    App::Event_Open();
    MainWindow *w = MainWindow::instance();
    w->TimerShowSplash->stop(); // the splash is not what is looked at here

    const QRect usable = QGuiApplication::screens().first()->availableGeometry();
    const QRect frame = App::MainWindowFrame(usable);
    // The window manager has framed the window: a title bar at least.
    QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->frameMargins().top() > 0, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(w->frameGeometry(), frame, 30000);
    QVERIFY(usable.contains(w->frameGeometry()));
    const QMargins margins = w->windowHandle()->frameMargins();
    QCOMPARE(w->size(), frame.size().shrunkBy(margins));

    // The status strip, the window's bottom, is on the screen.
    const QPoint stripBottom = w->Rectangle1->mapToGlobal(QPoint(0, w->Rectangle1->height() - 1));
    QVERIFY2(stripBottom.y() <= usable.bottom(), qPrintable(QString::number(stripBottom.y())));

    // Once it fits, the window is the user's: a move stays where it was put.
    QTRY_VERIFY(!w->findChild<QObject *>(QStringLiteral("WindowPlacement::FrameKeeper")));
    w->resize(w->width() - 200, w->height() - 100);
    w->move(frame.topLeft() + QPoint(60, 40));
    QTRY_COMPARE_WITH_TIMEOUT(w->frameGeometry().topLeft(), frame.topLeft() + QPoint(60, 40),
                              30000);
    QCOMPARE(w->size(), frame.size().shrunkBy(margins) - QSize(200, 100));
}

QTEST_MAIN(TestShellFrame)
#include "tst_shell_frame_xvfb.moc"
