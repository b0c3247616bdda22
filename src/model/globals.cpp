/*
 * Holds the passage and the running game as shared globals, with the rules that classify
 * characters, word the blanks and pick a language code. The lists count from 1: Words and
 * EditedWords go by item number, TaggedWords and WordStatus by word number, and WordPositions
 * leads from a word to its item. The passage lists, their counts and MissingWordDisplayOptions
 * must be set before blanks are built or answers loaded, as those steps read them.
 */
#include "model/globals.h"

#include <QLocale>

namespace Globals {

qint64 TotalWordCount = 0;
List<QString> Words;
List<QString> EditedWords;
qint64 RemovedWordCount = 0;
List<QString> TaggedWords;
List<qint64> WordPositions;
List<bool> WordStatusSaved;
List<bool> WordStatus;
qint64 SelectedWordCount = 0;
qint64 Randomize = 0;
qint64 DummyWordCount = 0;
qint64 MissingWordDisplayOptions = 0;
QImage Clipart;
bool ClozeLoaded = false;

List<QString> AnswerWords;
List<QString> AnswerResults;
qint64 WordsToGoCount = 0;
qint64 IncorrectWordCount = 0;
QString ReportString;
bool starttimer = false;
qint64 ptime = 0;
QString gtime;

QString PageSetup;
QString settings;
QString PlayerName;
QString lastdir;
QString countrycode;
bool Playsound = false;
std::shared_ptr<ClozeDataClass> ClozeData;

namespace {
const QString kSixteen = QStringLiteral("________________");

bool isOneOf(const QString &text, const QString &set)
{
    // Empty text and text of several units match no set, so IsWord is true for "" and IsNumber is
    // false for "12".
    return text.size() == 1 && set.contains(text.at(0));
}
} // namespace

bool IsWord(const QString &text)
{
    static const QString delimiters = QStringLiteral("\r ,)(:;.!?\"");
    return !isOneOf(text, delimiters);
}

bool IsMissingWordFormat(const QString &text)
{
    static const QString blankChars = QStringLiteral("{}_0123456789");
    if (isOneOf(text, blankChars))
        return true;
    // Only style 2 puts spaces between its underscores, so only there does a space belong to a
    // blank.
    return MissingWordDisplayOptions == 2 && text == QStringLiteral(" ");
}

bool IsNumber(const QString &text)
{
    return isOneOf(text, QStringLiteral("0123456789"));
}

QString BuildMissingWordFormat(const QString &storedBlank, qint64 itemIndex)
{
    const qint64 style = MissingWordDisplayOptions;
    if (style == 0)
        return storedBlank;
    if (style != 1 && style != 2)
        return QString();
    const qsizetype underscore = storedBlank.indexOf(QLatin1Char('_'));
    // Keeps the number part: "{3}" and its underscores give "{3}"; a blank without any underscore
    // is kept whole.
    const QString head = underscore < 0 ? storedBlank : storedBlank.left(underscore);
    // Characters, not UTF-16 units: a letter outside the BMP is one character.
    const QList<uint> word = Words.at(itemIndex).toUcs4();
    // For item "house" and head "{3}", style 1 gives "{3}h" and sixteen underscores, while style 2
    // gives "{3}_ _ _ _ _", one underscore per character and no space at the end.
    if (style == 1) {
        QString hint;
        if (!word.isEmpty())
            hint = QString::fromUcs4(reinterpret_cast<const char32_t *>(word.constData()), 1);
        return head + hint + kSixteen;
    }
    QString hint;
    const qsizetype n = word.size();
    hint.reserve(2 * n);
    for (qsizetype i = 1; i <= n; ++i)
        hint += (i == n) ? QStringLiteral("_") : QStringLiteral("_ ");
    return head + hint;
}

void LoadAnswerWords()
{
    // Appends without clearing, so both answer lists must be empty beforehand or the old entries
    // stay and are counted in WordsToGoCount. They grow together, which keeps each result at its
    // answer's index.
    for (qint64 k = 1; k <= RemovedWordCount; ++k) {
        if (WordStatus.cref(k)) {
            AnswerWords.append(TaggedWords.cref(k));
            AnswerResults.append(QString());
        }
    }
    WordsToGoCount = AnswerWords.upperBound();
}

QString FindLocale(const QString &localeName)
{
    QString id = localeName;
    const qsizetype at = id.indexOf(QLatin1Char('@'));
    if (at >= 0)
        id = id.left(at);
    // These keep their region or script, since it changes the written language; others are cut at
    // the underscore, so "pt_BR" stays whole but "de_DE@euro" becomes "de".
    for (const char *prefix : {"zh_CN", "zh-Hans", "zh_TW", "zh-Hant", "zh", "pt_BR"}) {
        if (id.startsWith(QLatin1String(prefix)))
            return id;
    }
    const qsizetype underscore = id.indexOf(QLatin1Char('_'));
    if (underscore >= 0)
        return id.left(underscore);
    return id;
}

QString FindLocale()
{
    // The "C" locale (LANG unset) reports "C", which has no language part.
    return FindLocale(QLocale().name());
}

void ResetAllForTesting()
{
    TotalWordCount = 0;
    Words.clear();
    EditedWords.clear();
    RemovedWordCount = 0;
    TaggedWords.clear();
    WordPositions.clear();
    WordStatusSaved.clear();
    WordStatus.clear();
    SelectedWordCount = 0;
    Randomize = 0;
    DummyWordCount = 0;
    MissingWordDisplayOptions = 0;
    Clipart = QImage();
    ClozeLoaded = false;
    AnswerWords.clear();
    AnswerResults.clear();
    WordsToGoCount = 0;
    IncorrectWordCount = 0;
    ReportString.clear();
    starttimer = false;
    ptime = 0;
    gtime.clear();
    PageSetup.clear();
    settings.clear();
    PlayerName.clear();
    lastdir.clear();
    countrycode.clear();
    Playsound = false;
    ClozeData.reset();
}

} // namespace Globals
