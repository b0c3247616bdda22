// The passage record and its hand-over into the model.
#include "model/passagerecord.h"

#include "model/globals.h"

#include <QThreadPool>

#include <cmath>

namespace {
// Cut toward zero; a value no whole number can hold (never typed in the
// editor's two-digit field) counts as none.
qint64 wholeTowardZero(double v)
{
    // Converting a double outside qint64's range is undefined, so the bound sits just under 2^63
    // (about 9.22e18). 2.9 gives 2, -2.9 gives -2, and NaN or infinity gives 0.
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
    // The counts rule here, not the list sizes: an entry missing from a list reads as empty, false
    // or 0, so the paired lists of the record come out equally long. Item i lands at index i - 1.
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

// Appends to the global lists without clearing them, so they must be empty on entry, as
// discardPassage leaves them; leftover entries would shift every index against the new positions.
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
    // Words must be complete before the shown items are made, because BuildMissingWordFormat takes
    // its hint from Words.
    for (const QString &item : record.Words)
        Words.append(item == FileBreak ? LineEnd : item);

    QList<bool> rebuild(t, false);
    if (rule == BlankRebuild::RemovedWordsOnly) {
        for (qsizetype k = 0; k < w; ++k) {
            // Positions count from 1 and rebuild from 0, so position 7 marks rebuild[6]. A
            // position outside the passage marks nothing.
            const qint64 position = record.WordPositions.at(k);
            if (record.WordStatus.value(k) && position >= 1 && position <= t)
                rebuild[position - 1] = true;
        }
    }
    EditedWords.reserve(t);
    for (qsizetype i = 0; i < t; ++i) {
        const QString shown = record.EditedWords.value(i);
        // BraceItems goes by the text alone, so any shown item that starts with "{" is rebuilt;
        // the other rule goes by the status of the word at that position.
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
        // Read from the global Words, where "^^" is already the line end, so the expected answer
        // matches the item. A position outside the list gives an empty word.
        WordPositions.append(position);
        TaggedWords.append(Words.at(position));
    }

    LoadAnswerWords();
    ClozeLoaded = true;
    ReportString.clear();
}

void takePassage(const ClozeDataClass &data)
{
    const qint64 t = data.TotalWordCount;
    const qint64 w = data.RemovedWordCount;
    // The lists can be taken over whole only if their sizes match the counts and each position
    // names an item. Otherwise the data goes through a record, which evens out the lengths.
    bool consistent = t >= 0 && w >= 0 && data.Words.upperBound() == t &&
                      data.EditedWords.upperBound() == t && data.TaggedWords.upperBound() == w &&
                      data.WordStatus.upperBound() == w && data.WordPositions.upperBound() == w;
    for (qint64 k = 1; consistent && k <= w; ++k) {
        const qint64 position = data.WordPositions.cref(k);
        consistent = position >= 1 && position <= t;
    }
    if (!consistent) {
        takePassage(toPassageRecord(data), BlankRebuild::RemovedWordsOnly);
        return;
    }

    SelectedWordCount = 0;
    Randomize = data.Randomize;
    DummyWordCount = wholeTowardZero(data.DummyWordCount);
    MissingWordDisplayOptions = data.MissingWordDisplayOptions;
    TotalWordCount = t;
    RemovedWordCount = w;
    // These copies share storage with data until a set() below detaches them, so the caller's
    // record stays unchanged.
    Words.copyFrom(data.Words);
    EditedWords.copyFrom(data.EditedWords);
    TaggedWords.copyFrom(data.TaggedWords);
    WordStatus.copyFrom(data.WordStatus);
    WordStatusSaved.copyFrom(data.WordStatus);
    WordPositions.copyFrom(data.WordPositions);

    // Only words can be "^^" or blanks: the delimiter items stay as built.
    const bool hinted = MissingWordDisplayOptions != 0; // style 0 shows blanks as stored
    for (qint64 k = 1; k <= w; ++k) {
        const qint64 p = WordPositions.cref(k);
        const bool blank = WordStatus.cref(k);
        // Comes before the blank is built, so that a hint for this word is made from the line end
        // and not from "^^".
        if (Words.cref(p) == FileBreak) {
            Words.set(p, LineEnd);
            TaggedWords.set(k, LineEnd);
        }
        if (blank) {
            ++SelectedWordCount;
            if (hinted)
                EditedWords.set(p, BuildMissingWordFormat(EditedWords.at(p), p));
        } else if (EditedWords.cref(p) == FileBreak) {
            EditedWords.set(p, LineEnd);
        }
    }

    // Needs the final TaggedWords and WordStatus. The answer lists are appended to even on this
    // path, so they must have been emptied before the call.
    LoadAnswerWords();
    ClozeLoaded = true;
    ReportString.clear();
}

// Empties the global lists by swapping them with fresh ones, which costs the same for any length,
// and leaves the freeing of the old strings to a pool thread. The counts, ClozeLoaded and the
// settings keep their values until the next passage is taken. The record in previous is freed
// there too if this was its last owner.
void discardPassage(std::shared_ptr<ClozeDataClass> previous)
{
    struct Lists {
        List<QString> words, shown, tagged, answers, results;
        List<qint64> positions;
        List<bool> status, saved;
        std::shared_ptr<ClozeDataClass> record;
    };
    auto old = std::make_shared<Lists>();
    old->words.swap(Words);
    old->shown.swap(EditedWords);
    old->tagged.swap(TaggedWords);
    old->answers.swap(AnswerWords);
    old->results.swap(AnswerResults);
    old->positions.swap(WordPositions);
    old->status.swap(WordStatus);
    old->saved.swap(WordStatusSaved);
    old->record = std::move(previous);
    // The strings' counts are atomic: entries shared with anything the window
    // still holds (its word list) are only let go of here.
    QThreadPool::globalInstance()->start([old = std::move(old)]() mutable { old.reset(); });
}

} // namespace Globals
