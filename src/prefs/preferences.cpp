// The preferences file: five lines read at start-up and written whole on every save.
#include "prefs/preferences.h"

#include "files/filesupport.h"
#include "formats/safewrite.h"
#include "model/globals.h"
#include "model/texts.h"
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "play/mainwindow.h"
#include "prefs/fontchoice.h"
#include "prefs/voicechoice.h"
#include "prefs/voiceglobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>
#include <limits>

namespace Preferences {

QString defaultfont;
qint64 defaultfontsize = 0;

namespace {

constexpr int kLines = 5;

QString &voiceName() { return VoiceGlobals::voices[3]; }

// An old file stays byte for byte as it was unless the new one is complete.
bool writeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SafeWrite::replace(path, SavePreferences().toUtf8());
}

// The first five lines, or nothing when the file cannot be read at all (a
// pipe or a device is no file to read: opening a pipe would wait for a writer).
bool readFile(const QString &path, QString &text)
{
    QFile file(path);
    if (!FileSupport::openForReading(file))
        return false;
    QByteArray bytes;
    for (int i = 0; i < kLines && !file.atEnd(); ++i) {
        const QByteArray line = file.readLine();
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            return false;
        bytes += line;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    text = QString::fromUtf8(bytes);
    return true;
}

} // namespace

QString GetPreferenceFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("Vantoli Preferences2"));
}

qint64 sizeFromLine(const QString &line)
{
    // Digits with an optional sign and fraction at the start; the rest is not read.
    const QString s = line.trimmed();
    qsizetype n = 0;
    if (n < s.size() && (s[n] == QLatin1Char('-') || s[n] == QLatin1Char('+')))
        ++n;
    while (n < s.size() && s[n].isDigit())
        ++n;
    if (n < s.size() && s[n] == QLatin1Char('.')) {
        ++n;
        while (n < s.size() && s[n].isDigit())
            ++n;
    }
    bool ok = false;
    const double v = s.left(n).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    const double cut = std::trunc(v);
    // A size no font has: kept within what the number can hold.
    if (cut >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (cut <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return qint64(cut);
}

void LoadPreferences(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // A line the file does not have reads as empty.
    while (lines.size() < kLines)
        lines.append(QString());
    voiceName() = lines[0];
    defaultfont = lines[1];
    defaultfontsize = FontChoice::drawableSize(defaultfont, sizeFromLine(lines[2]));
    VoiceGlobals::defaultvoicename = lines[3];
    Globals::Playsound = lines[4] == QLatin1String("True");

    if (defaultfont.isEmpty() || !MainWindow::exists())
        return;
    MainWindow::instance()->ApplyPassageFont(defaultfont, double(defaultfontsize));
}

QString SavePreferences()
{
    // A file written before the voice popup's first row stopped naming a voice may hold its text.
    const QString name = voiceName() == VoiceChoice::kNoVoiceRow ? QString() : voiceName();
    const QStringList lines{name, defaultfont, QString::number(defaultfontsize),
                            VoiceGlobals::defaultvoicename,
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

bool LoadPreferencesFile()
{
    const QString path = GetPreferenceFolder();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QString text;
    if (!readFile(path, text))
        return false;
    // The file names the voice itself, so the system's voices are not asked
    // for the first one here: that starts the speech engine.
    VoiceGlobals::voicepos[3] = 0;
    LoadPreferences(text);
    return true;
}

void SetStartupDefaults()
{
    PreferenceDefaults();
    const QString path = GetPreferenceFolder();
    // An existing file that cannot be read is not overwritten.
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    if (!writeFile(path))
        Dialogs::plain(AppTexts::kPreferencesError());
}

void InitPreferences()
{
    if (!LoadPreferencesFile())
        SetStartupDefaults();
}

void ApplyFontChoice(const QString &family, double size)
{
    MainWindow::instance()->ApplyPassageFont(family, size);
    defaultfont = family;
    defaultfontsize = qint64(std::trunc(size));
}

} // namespace Preferences
