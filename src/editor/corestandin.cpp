// Temporary: the shared passage hand-over, until the model library holds it.
#include "editor/corestandin.h"

#include <cmath>

// Reads the editor's lists from index 1 up to their counts, while the record's lists start at 0:
// item 1 lands at index 0. Picture stays empty.
PassageRecord toPassageRecord(const ClozeDataClass &data)
{
    PassageRecord r;
    r.Randomize = data.Randomize;
    // Infinity and NaN have no integer value, so they become 0 before the cast; 2.9 gives 2.
    r.DummyWordCount = std::isfinite(data.DummyWordCount) ? qint64(std::trunc(data.DummyWordCount)) : 0;
    r.MissingWordDisplayOptions = data.MissingWordDisplayOptions;
    for (qint64 i = 1; i <= data.TotalWordCount; ++i) {
        r.Words << data.Words.at(i);
        r.EditedWords << data.EditedWords.at(i);
    }
    for (qint64 k = 1; k <= data.RemovedWordCount; ++k) {
        r.WordStatus << data.WordStatus.at(k);
        r.WordPositions << data.WordPositions.at(k);
    }
    return r;
}

namespace Globals {

// Appends to the model's lists, hence the need for a freshly reset model.
void takePassage(const PassageRecord &record, BlankRebuild rule)
{
    const auto item = [](const QString &stored) { return stored == FileBreak ? LineEnd : stored; };
    Randomize = record.Randomize;
    DummyWordCount = record.DummyWordCount;
    MissingWordDisplayOptions = record.MissingWordDisplayOptions;
    TotalWordCount = record.Words.size();
    // Counts every word that has a status, blank or not; the blanks alone are counted in
    // SelectedWordCount below.
    RemovedWordCount = record.WordStatus.size();
    SelectedWordCount = 0;

    Words.reserve(TotalWordCount);
    for (const QString &w : record.Words)
        Words.append(item(w));

    // One slot more than there are items, so 1-based positions index it directly: 5 items give
    // slots 0 to 5, with 0 unused. A missing position reads as 0 and is skipped.
    QList<bool> removedAt(record.Words.size() + 1, false);
    for (qsizetype k = 0; k < record.WordStatus.size(); ++k) {
        const qint64 p = record.WordPositions.value(k);
        if (record.WordStatus.at(k) && p >= 1 && p <= record.Words.size())
            removedAt[p] = true;
    }
    EditedWords.reserve(TotalWordCount);
    for (qsizetype i = 0; i < record.EditedWords.size(); ++i) {
        const QString &shown = record.EditedWords.at(i);
        // i counts from 0, item numbers from 1, hence i + 1. Past the end of removedAt, value()
        // gives false and the item is kept as shown.
        const bool rebuild = rule == BlankRebuild::BraceItems ? shown.startsWith(QLatin1Char('{'))
                                                              : removedAt.value(i + 1);
        EditedWords.append(rebuild ? BuildMissingWordFormat(shown, i + 1) : item(shown));
    }

    for (qsizetype k = 0; k < record.WordStatus.size(); ++k) {
        const bool removed = record.WordStatus.at(k);
        WordStatus.append(removed);
        WordStatusSaved.append(removed);
        if (removed)
            ++SelectedWordCount;
        WordPositions.append(record.WordPositions.value(k));
    }
    // Needs Words and WordPositions filled, as it fetches each word's text through its position.
    for (qint64 k = 1; k <= RemovedWordCount; ++k)
        TaggedWords.append(Words.at(WordPositions.at(k)));
    LoadAnswerWords();
    ClozeLoaded = true;
    ReportString.clear();
}

} // namespace Globals
