// A quit asked while start-up still runs a box of its own (the box runs its own
// loop, before the program's loop) must end the program, not be dropped.
#include "app/app.h"
#include "app/mainmenubar.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Does what the user does while the first box of start-up is up, then answers it.
class UserAtTheBox : public Dialogs::ScriptedProvider {
public:
    std::function<void()> whileShown;

    Dialogs::Button message(const Dialogs::Message &m) override
    {
        if (whileShown)
            std::exchange(whileShown, nullptr)();
        return ScriptedProvider::message(m);
    }
};

// The program's loop, ended by a guard with code 3 unless something ends it first.
int runUntil(int guardMs)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    guard.start(guardMs);
    return App::Run();
}

} // namespace

class TestStartupQuit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void quitDuringStartupEndsTheLoop_data();
    void quitDuringStartupEndsTheLoop();

private:
    QTemporaryDir m_dir;
};

void TestStartupQuit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // A home of our own: the preferences file of this run only.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
}

void TestStartupQuit::quitDuringStartupEndsTheLoop_data()
{
    QTest::addColumn<std::function<void()>>("userAction");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("Quit item") << std::function<void()>([] {
        App::MenuBar()->item(QStringLiteral("FileQuit"))->trigger();
    }) << 0;
    QTest::newRow("main window closed") << std::function<void()>([] {
        MainWindow::instance()->close();
    }) << 0;
    // The loop of a start-up without a quit runs on until the guard ends it.
    QTest::newRow("nothing") << std::function<void()>([] {}) << 3;
}

void TestStartupQuit::quitDuringStartupEndsTheLoop()
{
    QFETCH(std::function<void()>, userAction);
    QFETCH(int, exitCode);
    Globals::ResetAllForTesting();
    App::ClozeModified = false;
    // A document that cannot be opened: its box comes before the program's loop.
    const QString bad = m_dir.filePath(QStringLiteral("notes.vtp"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("These are notes, not a passage.");
    file.close();

    UserAtTheBox user;
    user.whileShown = userAction;
    App::Startup({bad});
    QCOMPARE(user.messages.size(), 1);
    if (MainWindow::exists())
        MainWindow::instance()->TimerShowSplash->stop();

    // A dropped quit leaves the loop running with no window: the guard ends it.
    QCOMPARE(runUntil(exitCode == 3 ? 200 : 60000), exitCode);
    QCOMPARE(MainWindow::exists() && MainWindow::instance()->isVisible(), exitCode == 3);
}

QTEST_MAIN(TestStartupQuit)
#include "tst_startupquit.moc"
