#include "prefs/preferences.h"

#include "model/globals.h"
#include "model/texts.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include "platform/speech.h"
#include "prefs/voiceglobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextEdit>

namespace Preferences {

QString defaultfont;
qint64 defaultfontsize = 0;

namespace {
QString &voiceName = VoiceGlobals::voices[3];
QString &voiceId = VoiceGlobals::defaultvoicename;

bool writeFile(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(SavePreferences().toUtf8());
    return file.commit();
}
} // namespace

QString GetPreferenceFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("Vantoli Preferences2"));
}

void LoadPreferences(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    while (lines.size() < 5)
        lines.append(QString());
    voiceName = lines[0];
    defaultfont = lines[1];
    // The number at the start of the line, cut toward zero; 0 when there is none.
    const QString size = lines[2].trimmed();
    qsizetype n = 0;
    while (n < size.size() && (size[n].isDigit() || (n == 0 && size[n] == QLatin1Char('-'))))
        ++n;
    defaultfontsize = size.left(n).toLongLong();
    voiceId = lines[3];
    Globals::Playsound = lines[4] == QLatin1String("True");

    if (defaultfont.isEmpty() || !MainWindow::exists())
        return;
    MainWindow *w = MainWindow::instance();
    QFont passage = w->ClozePassageEditField->font();
    passage.setFamily(defaultfont);
    if (defaultfontsize > 0)
        passage.setPointSize(int(defaultfontsize));
    w->ClozePassageEditField->setFont(passage);
    QFont list = w->WordListBox->font();
    list.setFamily(defaultfont);
    list.setPointSize(defaultfontsize < 18 ? 14 : 18);
    w->WordListBox->setFont(list);
}

QString SavePreferences()
{
    QStringList lines{voiceName, defaultfont, QString::number(defaultfontsize), voiceId,
                      Globals::Playsound ? QStringLiteral("True") : QStringLiteral("False")};
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void initVoice()
{
    VoiceGlobals::voicepos[3] = 0;
    // Empty when the system has no voice: nothing is spoken then.
    VoiceGlobals::defaultvoicename = SpeechSynthesizer::availableVoice(0);
}

void PreferenceDefaults()
{
    defaultfontsize = 18;
    defaultfont = QStringLiteral("Helvetica");
    Globals::PageSetup.clear();
    initVoice();
}

void UpdatePreferences()
{
    const QString path = GetPreferenceFolder();
    if (path.isEmpty())
        return;
    if (!writeFile(path))
        Dialogs::plain(AppTexts::kPreferencesError());
}

void InitPreferences()
{
    initVoice();
    const QString path = GetPreferenceFolder();
    if (!path.isEmpty() && QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            LoadPreferences(QString::fromUtf8(file.readAll()));
        else
            PreferenceDefaults(); // unreadable: defaults for this run, the file left alone
        return;
    }
    PreferenceDefaults();
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeFile(path))
        Dialogs::plain(AppTexts::kPreferencesError());
}

} // namespace Preferences
