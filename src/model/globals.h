#pragma once
// The one passage and the one running game, shared by every window.
#include "model/list.h"

#include <QImage>
#include <QString>
#include <memory>

// The blank the player has picked.
class WordToMatchClass {
public:
    QString Text;         // the expected word
    qint64 SelStart = 0;  // 0-based character offset of the blank in the shown passage
    qint64 SelLength = 0; // characters of the blank
    qint64 Index = 0;     // the blank number
};

// One passage as the passage editor builds it.
class ClozeDataClass {
public:
    List<bool> WordStatus;
    List<QString> Words;
    List<qint64> WordPositions;
    qint64 TotalWordCount = 0;
    List<QString> TaggedWords;
    qint64 SelectedWordCount = 0;
    qint64 RemovedWordCount = 0;
    qint64 Randomize = 3;
    List<QString> EditedWords;
    double DummyWordCount = 0;
    qint64 MissingWordDisplayOptions = 0;
};

namespace Globals {

// Passage
extern qint64 TotalWordCount;
extern List<QString> Words;
extern List<QString> EditedWords;
extern qint64 RemovedWordCount;
extern List<QString> TaggedWords;
extern List<qint64> WordPositions;
extern List<bool> WordStatusSaved;
extern List<bool> WordStatus;
extern qint64 SelectedWordCount;
extern qint64 Randomize;
extern qint64 DummyWordCount;
extern qint64 MissingWordDisplayOptions;
extern QImage Clipart; // null: no picture
extern bool ClozeLoaded;

// Game
extern List<QString> AnswerWords;
extern List<QString> AnswerResults;
extern qint64 WordsToGoCount;
extern qint64 IncorrectWordCount;
extern QString ReportString;
extern bool starttimer;
extern qint64 ptime;
extern QString gtime;

// Settings of the run
extern QString PageSetup;
extern QString settings;
extern QString PlayerName;
extern QString lastdir; // empty: none
extern QString countrycode;
extern bool Playsound;
extern std::shared_ptr<ClozeDataClass> ClozeData;

// The platform's line end that a paragraph-break item holds.
inline const QString LineEnd = QStringLiteral("\n");
// How files store a paragraph break.
inline const QString FileBreak = QStringLiteral("^^");

// Text rules
bool IsWord(const QString &text);
bool IsMissingWordFormat(const QString &text);
bool IsNumber(const QString &text);
QString BuildMissingWordFormat(const QString &storedBlank, qint64 itemIndex);
void LoadAnswerWords();
// The language code of the user's locale.
QString FindLocale();
// The same rule for a given locale identifier.
QString FindLocale(const QString &localeName);

// Back to the values of program start (tests use it between cases).
void ResetAllForTesting();

} // namespace Globals
