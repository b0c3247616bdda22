#pragma once
// A PulseAudio server of the test's own, with a null sink, on a socket in a
// folder of its own, so that a test can take the sound output away and give
// it back without touching the server of the test command, and hear what its
// own process plays, with nobody else's sound in the recording.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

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

// What the server's null sink plays, recorded from its monitor by parec as
// 16-bit mono samples at 16 kHz. Positions are sample counts since the start.
class SinkRecording {
public:
    static constexpr int kRate = 16000;
    static constexpr int kWindow = kRate / 50; // 20 ms

    explicit SinkRecording(const QByteArray &serverAddress) : m_address(serverAddress) {}
    ~SinkRecording() { stop(); }

    static bool installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
    }

    // Starts recording and waits until the samples flow.
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(m_address));
        m_process.setProcessEnvironment(env);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=null.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                         QStringLiteral("--rate=%1").arg(kRate),
                         QStringLiteral("--latency-msec=20")});
        if (!m_process.waitForStarted(30000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (now() < kRate / 10 && clock.elapsed() < 60000)
            QTest::qWait(20);
        return now() >= kRate / 10;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(30000);
    }

    // The samples recorded so far; a mark to measure from.
    qint64 now()
    {
        m_bytes.append(m_process.readAllStandardOutput());
        return m_bytes.size() / 2;
    }

    // Milliseconds of sound from a mark on: 20 ms windows louder than a whisper.
    int heardMs(qint64 from, qint64 to = -1)
    {
        const qint64 end = to < 0 ? now() : qMin(to, now());
        const auto *samples = reinterpret_cast<const qint16 *>(m_bytes.constData());
        int loud = 0;
        for (qint64 w = qMax<qint64>(from, 0); w + kWindow <= end; w += kWindow) {
            double sum = 0;
            for (qint64 i = w; i < w + kWindow; ++i)
                sum += double(samples[i]) * samples[i];
            if (std::sqrt(sum / kWindow) > kLoud)
                ++loud;
        }
        return loud * 20;
    }

    // Waits, within a generous bound, until ms of sound came after the mark.
    bool waitHeard(qint64 from, int ms, int limitMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (heardMs(from) < ms && clock.elapsed() < limitMs)
            QTest::qWait(20);
        return heardMs(from) >= ms;
    }

    // Waits, within a generous bound, until the last ms were silent.
    bool waitQuiet(int ms, int limitMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        const auto quiet = [&] {
            const qint64 end = now();
            return end >= qint64(ms) * kRate / 1000
                   && heardMs(end - qint64(ms) * kRate / 1000, end) == 0;
        };
        while (!quiet() && clock.elapsed() < limitMs)
            QTest::qWait(20);
        return quiet();
    }

private:
    static constexpr double kLoud = 150; // RMS; the null sink is 0 when nothing plays

    QByteArray m_address;
    QProcess m_process;
    QByteArray m_bytes;
};

// A server of this process's own, chosen before anything plays (Qt connects to
// one server per run), and a recording of what it plays. The server is left to
// end by itself after the process: Qt's streams are still open while the
// application object goes.
class ListeningServer {
public:
    static bool installed() { return SoundServer::installed() && SinkRecording::installed(); }

    bool start()
    {
        qputenv("PULSE_SERVER", m_server.address());
        return m_server.start(true) && m_recording.start();
    }

    SinkRecording &recording() { return m_recording; }

    // The playback streams the server holds, playing or not (pactl), or -1
    // when it cannot tell.
    int playbackStreams()
    {
        QProcess pactl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(m_server.address()));
        pactl.setProcessEnvironment(env);
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(30000) || pactl.exitStatus() != QProcess::NormalExit
            || pactl.exitCode() != 0)
            return -1;
        return int(pactl.readAllStandardOutput().count('\n'));
    }

    // Waits until ms of sound came after the mark, then until it has ended.
    bool heard(qint64 mark, int ms, int quietMs = 300)
    {
        return m_recording.waitHeard(mark, ms) && m_recording.waitQuiet(quietMs);
    }

private:
    SoundServer m_server;
    SinkRecording m_recording{m_server.address()};
};
