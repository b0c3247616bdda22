// The passage record and its hand-over into the model.
#include "model/passagerecord.h"

#include "model/globals.h"

#include <cmath>

namespace {
// Cut toward zero; a value no whole number can hold (never typed in the
// editor's two-digit field) counts as none.
qint64 wholeTowardZero(double v)
{
    return std::isfinite(v) && std::fabs(v) < 9.0e18 ? qint64(v) : 0;
}
} // namespace

PassageRecord toPassageRecord(const ClozeDataClass &data)
{
    PassageRecord r;
    r.Randomize = data.Randomize;
    r.DummyWordCount = wholeTowardZero(data.DummyWordCount);
    r.MissingWordDisplayOptions = data.MissingWordDisplayOptions;
    r.Words.reserve(data.TotalWordCount);
    r.EditedWords.reserve(data.TotalWordCount);
    for (qint64 i = 1; i <= data.TotalWordCount; ++i) {
        r.Words.append(data.Words.at(i));
        r.EditedWords.append(data.EditedWords.at(i));
    }
    r.WordStatus.reserve(data.RemovedWordCount);
    r.WordPositions.reserve(data.RemovedWordCount);
    for (qint64 k = 1; k <= data.RemovedWordCount; ++k) {
        r.WordStatus.append(data.WordStatus.at(k));
        r.WordPositions.append(data.WordPositions.at(k));
    }
    return r;
}

namespace Globals {

void takePassage(const PassageRecord &record, BlankRebuild rule)
{
    SelectedWordCount = 0;
    Randomize = record.Randomize;
    DummyWordCount = record.DummyWordCount;
    MissingWordDisplayOptions = record.MissingWordDisplayOptions;
    // The counts come from the lists, so every loop over them stays inside them.
    const qsizetype t = record.Words.size();
    const qsizetype w = record.WordPositions.size();
    TotalWordCount = t;
    RemovedWordCount = w;

    Words.reserve(t);
    for (const QString &item : record.Words)
        Words.append(item == FileBreak ? LineEnd : item);

    QList<bool> rebuild(t, false);
    if (rule == BlankRebuild::RemovedWordsOnly) {
        for (qsizetype k = 0; k < w; ++k) {
            const qint64 position = record.WordPositions.at(k);
            if (record.WordStatus.value(k) && position >= 1 && position <= t)
                rebuild[position - 1] = true;
        }
    }
    EditedWords.reserve(t);
    for (qsizetype i = 0; i < t; ++i) {
        const QString shown = record.EditedWords.value(i);
        const bool blank =
            rule == BlankRebuild::BraceItems ? shown.startsWith(QLatin1Char('{')) : rebuild.at(i);
        if (blank)
            EditedWords.append(BuildMissingWordFormat(shown, i + 1));
        else if (shown == FileBreak)
            EditedWords.append(LineEnd);
        else
            EditedWords.append(shown);
    }

    for (qsizetype k = 0; k < w; ++k) {
        const bool blank = record.WordStatus.value(k);
        WordStatus.append(blank);
        WordStatusSaved.append(blank);
        if (blank)
            ++SelectedWordCount;
    }
    for (const qint64 position : record.WordPositions) {
        WordPositions.append(position);
        TaggedWords.append(Words.at(position));
    }

    LoadAnswerWords();
    ClozeLoaded = true;
    ReportString.clear();
}

} // namespace Globals
