#pragma once
// A run of the preferences of its own: a home folder of its own (so no real
// preferences file is read or written), a catalogue of voices of its own, the
// settings as at program start, and every dialog scripted.
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "play/mainwindow.h"
#include "prefs/preferences.h"
#include "prefs/preferencewnd1.h"
#include "prefs/textformatwindow.h"
#include "prefs/voiceglobals.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(SpeechVoice)

namespace PrefsFixture {

// Voices named as given, with identifiers "xx_XX/<name><position>".
inline QList<SpeechVoice> voices(const QStringList &names)
{
    QList<SpeechVoice> list;
    for (int i = 0; i < names.size(); ++i)
        list.append({QStringLiteral("xx_XX/%1%2").arg(names[i]).arg(i), names[i], QLocale::c()});
    return list;
}

inline QList<SpeechVoice> fewVoices()
{
    return voices({QStringLiteral("Aurora"), QStringLiteral("Bruno"), QStringLiteral("Bruno"),
                   QStringLiteral("Celia"), QStringLiteral("Dario")});
}

// The settings as the program starts with them.
inline void resetSettings()
{
    Globals::ResetAllForTesting();
    Globals::Playsound = true;
    Preferences::defaultfont.clear();
    Preferences::defaultfontsize = 0;
    for (int i = 0; i < 5; ++i) {
        VoiceGlobals::voices[i].clear();
        VoiceGlobals::voicepos[i] = 0;
    }
    VoiceGlobals::defaultvoicename.clear();
}

// A home folder of the test's own; the configuration folder is under it.
class Home {
public:
    Home()
    {
        QStandardPaths::setTestModeEnabled(true);
        use(m_dir.path());
    }
    // The configuration folder would lie under a regular file: nothing can be
    // made or written there, not even by root.
    void blockConfigFolder()
    {
        const QString file = m_dir.filePath(QStringLiteral("a-file"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        use(file + QStringLiteral("/home"));
    }
    QString prefsPath() const { return Preferences::GetPreferenceFolder(); }
    bool exists() const { return QFile::exists(prefsPath()); }
    QByteArray bytes() const
    {
        QFile f(prefsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(prefsPath()).absolutePath());
        QFile f(prefsPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private:
    static void use(const QString &home) { qputenv("HOME", QFile::encodeName(home)); }
    QTemporaryDir m_dir;
};

inline MainWindow *mainWindow()
{
    MainWindow *w = MainWindow::instance();
    w->Timer1->stop();
    w->TimerHideSplash->stop();
    w->TimerShowtoolbar->stop();
    return w;
}

inline void closeWindows()
{
    PreferenceWnd1::closeIfOpen();
    TextFormatWindow::closeIfOpen();
    if (MainWindow::exists()) {
        MainWindow *w = MainWindow::instance();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QStringList messageTexts(const Dialogs::ScriptedProvider &p)
{
    QStringList texts;
    for (const Dialogs::Message &m : p.messages)
        texts << m.text;
    return texts;
}

} // namespace PrefsFixture
