#pragma once
// One passage as files store it and the editor builds it, and the one way it
// enters the model.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class ClozeDataClass;

struct PassageRecord {
    qint64 Randomize = 3;
    qint64 DummyWordCount = 0;
    qint64 MissingWordDisplayOptions = 0;
    QStringList Words;           // the items as stored; an item "^^" is a paragraph break
    QStringList EditedWords;     // the shown items as stored
    QList<bool> WordStatus;      // one per word: a blank
    QList<qint64> WordPositions; // one per word: its 1-based item index
    QByteArray Picture;          // JPEG bytes as stored; empty: none
    bool operator==(const PassageRecord &) const = default;
};

// The editor's working record as a passage record (DummyWordCount cut toward zero).
PassageRecord toPassageRecord(const ClozeDataClass &data);

namespace Globals {
// Which shown items get their blank text rebuilt in the hint style at hand-over.
enum class BlankRebuild {
    BraceItems,       // every shown item that begins with "{" (the passage reader)
    RemovedWordsOnly, // only the items of removed words (the editor: a kept word typed as "{x"
                      // stays as typed)
    None,             // no item: the shown items already carry their hints (the game reader)
};
// Puts a passage into a model that App::NewCloze has just reset: options, counts, items
// ("^^" becomes the line end), shown items, statuses and saved statuses, positions,
// tagged words from the handed-over items, SelectedWordCount, the answer list
// (LoadAnswerWords), ClozeLoaded true, ReportString empty. Leaves Clipart alone.
void takePassage(const PassageRecord &record, BlankRebuild rule);
// The editor's hand-over of a record the builder made: the same model as
// takePassage(toPassageRecord(data), BlankRebuild::RemovedWordsOnly), with the
// lists taken over from the record (shared until changed) instead of copied
// entry by entry. A record whose counts disagree with its lists takes that way.
void takePassage(const ClozeDataClass &data);
// Empties every list of the passage and the game, as App::NewCloze does, and
// frees their entries, and previous (an earlier working record) with them, on
// a worker thread: a long passage is many small blocks, and freeing them need
// not hold up the window.
void discardPassage(std::shared_ptr<ClozeDataClass> previous = {});
} // namespace Globals
