// The installed program as the desktop starts it: with a passage file as its
// argument, on a real X display, ended by the Quit shortcut.
#include "support/fixtures.h"
#include "support/windowmanager.h"

#include <QDataStream>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString run(const QString &program, const QStringList &args, int limitMs = 10000)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(limitMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void writePassageFile(const QString &path)
{
    Fixtures::buildPassage(QStringLiteral("A duck swam to the far bank."), {2, 7});
    QVERIFY(Fixtures::writePassageFile(path));
}

QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

// "WIDTHxHEIGHT" of a window, as xdotool gives it.
QString windowSize(const QString &xdotool, const QString &window)
{
    const QString out = run(xdotool, {"getwindowgeometry", window});
    const qsizetype at = out.indexOf(QLatin1String("Geometry: "));
    return at < 0 ? QString() : out.mid(at + 10).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// How long a step of the launched program may take: it starts, paints and
// quits on a machine that may be busy with a whole parallel test run.
constexpr int kStepMs = 90000;

constexpr auto kSplashSize = QLatin1String("637x598");

QStringList visibleWindows(const QString &xdotool, const QString &pid)
{
    return run(xdotool, {"search", "--onlyvisible", "--pid", pid})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What the screen shows of the program, for a failure's message; and where
// each of its threads is, when gdb is installed, to tell a hang at exit.
QString screenState(const QString &xdotool, const QString &pid)
{
    QStringList windows;
    for (const QString &w : visibleWindows(xdotool, pid))
        windows << w + QLatin1Char(' ') + windowSize(xdotool, w);
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (!gdb.isEmpty())
        qWarning().noquote() << run(gdb, {"-p", pid, "-batch", "-ex", "thread apply all bt"},
                                    120000);
    return QStringLiteral("windows [%1], keyboard focus %2")
        .arg(windows.join(QLatin1String(", ")), run(xdotool, {"getwindowfocus"}));
}

// Ctrl+Q until the program has ended, as a user at the keyboard. The start-up
// picture is modal for its few seconds and goes away on a press. Without a
// window manager nobody gives the main window the keyboard back when a box or
// the picture has gone, and the program drops the shortcut while it has no
// active window; so the test gives it, as a desktop would, but only once the
// main window is the program's only window: Qt hands the keyboard of a window
// under a modal one on to that one, and once it closes, the main window holds
// the X focus with Qt having no active window, and focusing it again changes
// nothing. Hence also the root window first: each press follows a focus change.
bool quitByShortcut(QProcess &program, const QString &xdotool)
{
    const QString pid = QString::number(program.processId());
    const QString root = run(xdotool, {"search", "--maxdepth", "0", "--name", ""});
    return QTest::qWaitFor(
        [&] {
            const QStringList windows = visibleWindows(xdotool, pid);
            for (const QString &w : windows) {
                const QString size = windowSize(xdotool, w); // empty: gone meanwhile
                if (size == kSplashSize) {
                    run(xdotool, {"mousemove", "--window", w, "300", "300", "click", "1"});
                } else if (windows.size() == 1
                           && size.section(QLatin1Char('x'), 0, 0).toInt() >= 1000) {
                    run(xdotool, {"windowfocus", "--sync", root});
                    run(xdotool, {"windowfocus", "--sync", w});
                    run(xdotool, {"key", "ctrl+q"});
                }
            }
            return program.waitForFinished(500);
        },
        kStepMs);
}

} // namespace

class TestRoadLaunch : public QObject {
    Q_OBJECT
private slots:
    void startsWithADocumentAndQuits();
    void documentThatCannotBeOpenedShowsItsBox();
};

void TestRoadLaunch::startsWithADocumentAndQuits()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("xdotool is not installed");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString passage = home.filePath(QStringLiteral("duck.vtp"));
    writePassageFile(passage);

    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VANTOLI_BINARY_DIR "/vantoli-player"), {passage});
    QVERIFY(program.waitForStarted());

    const QString pid = QString::number(program.processId());
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !run(xdotool, {"search", "--onlyvisible", "--pid", pid, "--name", "Vantoli"})
                        .isEmpty();
        },
        kStepMs));

    if (!quitByShortcut(program, xdotool))
        QFAIL(qPrintable("Ctrl+Q did not end the program: " + screenState(xdotool, pid)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // The first start wrote the preferences with sounds on.
    QFile prefs(home.filePath(QStringLiteral(".config/Vantoli Preferences2")));
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QVERIFY(prefs.readAll().endsWith("True\n"));
}

void TestRoadLaunch::documentThatCannotBeOpenedShowsItsBox()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("xdotool is not installed");
    // On a desktop: the box must be the window in front.
    WindowManager wm;
    if (!wm.start())
        QSKIP("openbox is not installed");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString notes = home.filePath(QStringLiteral("notes.vtp"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Not a passage at all.");
    file.close();

    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VANTOLI_BINARY_DIR "/vantoli-player"), {notes});
    QVERIFY(program.waitForStarted());
    const QString pid = QString::number(program.processId());

    // The reader's stop box: a small window of the program's own (the main
    // window is at least 1300 wide), and not the start-up picture, 637 x 598.
    // A program that dropped its arguments would show no such window.
    QString box;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QString &w : visibleWindows(xdotool, pid)) {
                const QString size = windowSize(xdotool, w); // empty: gone meanwhile
                const int width = size.section(QLatin1Char('x'), 0, 0).toInt();
                if (width > 0 && width < 1000 && size != kSplashSize)
                    box = w;
            }
            return !box.isEmpty();
        },
        kStepMs));
    // It has the keyboard, in front of the main window.
    QVERIFY(QTest::qWaitFor([&] { return run(xdotool, {"getactivewindow"}) == box; }, kStepMs));

    // Return answers it; then the program quits as usual.
    run(xdotool, {"key", "--window", box, "Return"});
    if (!quitByShortcut(program, xdotool))
        QFAIL(qPrintable("Ctrl+Q did not end the program: " + screenState(xdotool, pid)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestRoadLaunch)
#include "tst_road_launch_xvfb.moc"
