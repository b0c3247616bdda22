#pragma once
// A window manager (openbox) on the test's own X display, so that windows get
// real frames with title bars, and a window that is asked for keyboard focus
// becomes the active one, as on a desktop.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class WindowManager {
public:
    // False when openbox is not installed or did not come up.
    bool start()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty() || !m_dir.isValid())
            return false;
        const QString ready = m_dir.filePath(QStringLiteral("ready"));
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // It runs the start-up command once it manages the display.
        m_process.start(openbox, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                  QStringLiteral("touch ") + ready});
        if (!m_process.waitForStarted(30000))
            return false;
        return QTest::qWaitFor([&] { return QFile::exists(ready); }, 60000);
    }

    ~WindowManager()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
        m_process.waitForFinished(30000);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
