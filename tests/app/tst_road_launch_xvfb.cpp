// The installed program as the desktop starts it: with a passage file as its
// argument, on a real X display, ended by the Quit shortcut.
#include "support/fixtures.h"

#include <QDataStream>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void writePassageFile(const QString &path)
{
    Fixtures::buildPassage(QStringLiteral("A duck swam to the far bank."), {2, 7});
    QVERIFY(Fixtures::writePassageFile(path));
}

} // namespace

class TestRoadLaunch : public QObject {
    Q_OBJECT
private slots:
    void startsWithADocumentAndQuits();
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VANTOLI_BINARY_DIR "/vantoli-player"), {passage});
    QVERIFY(program.waitForStarted());

    const QString pid = QString::number(program.processId());
    QVERIFY(QTest::qWaitFor(
        [&] { return !run(xdotool, {"search", "--onlyvisible", "--pid", pid, "--name", "Vantoli"}).isEmpty(); },
        30000));

    // Ctrl+Q until it takes: the start-up picture holds the keyboard for its
    // few seconds, and a press on it sends it away.
    QVERIFY(QTest::qWaitFor(
        [&] {
            run(xdotool, {"mousemove", "800", "500", "click", "1"});
            run(xdotool, {"key", "ctrl+q"});
            return program.waitForFinished(500);
        },
        30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // The first start wrote the preferences with sounds on.
    QFile prefs(home.filePath(QStringLiteral(".config/Vantoli Preferences2")));
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QVERIFY(prefs.readAll().endsWith("True\n"));
}

QTEST_GUILESS_MAIN(TestRoadLaunch)
#include "tst_road_launch_xvfb.moc"
