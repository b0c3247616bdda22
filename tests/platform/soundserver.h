#pragma once
// A PulseAudio server of the test's own, with a null sink, on a socket in a
// folder of its own, so that a test can take the sound output away and give
// it back without touching the server of the test command.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class SoundServer {
public:
    SoundServer()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        QDir(m_dir.path()).mkpath(QStringLiteral("home"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~SoundServer() { stop(); }

    static bool installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty();
    }

    // What PULSE_SERVER must say for a client to reach this server.
    QByteArray address() const { return "unix:" + socket().toLocal8Bit(); }

    // Starts the server and returns without waiting for it to listen. Left
    // running, it is not stopped by this object but ends by itself once its
    // last client, this process, has gone: Qt 6.4 can crash when the server
    // goes while flite has an audio stream open, even at the program's end.
    void launch(bool leftRunning = false)
    {
        QFile::remove(socket());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        const QStringList arguments{
            QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
            // Ends once without clients for a while, should this process die.
            QStringLiteral("--exit-idle-time=10"),
            QStringLiteral("--load=module-native-protocol-unix socket=") + socket(),
            QStringLiteral("--load=module-null-sink")};
        if (leftRunning) {
            QProcess detached;
            detached.setProcessEnvironment(env);
            detached.setProgram(QStringLiteral("pulseaudio"));
            detached.setArguments(arguments);
            detached.setStandardOutputFile(QProcess::nullDevice());
            detached.setStandardErrorFile(QProcess::nullDevice());
            detached.startDetached();
            return;
        }
        m_process.start(QStringLiteral("pulseaudio"), arguments);
    }

    // Starts the server and waits until it listens.
    bool start(bool leftRunning = false)
    {
        launch(leftRunning);
        if (!leftRunning && !m_process.waitForStarted(30000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(socket()) && clock.elapsed() < 60000) {
            if (!leftRunning && m_process.state() != QProcess::Running)
                return false;
            QTest::qWait(20);
        }
        return QFile::exists(socket());
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(30000);
    }

private:
    QString socket() const { return m_dir.filePath(QStringLiteral("sock")); }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/vantoli-sound-XXXXXX")};
    QProcess m_process;
};
