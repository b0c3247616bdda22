#pragma once
// Temporary: the shared passage record and its hand-over into the model, with
// the names the model library gives them. Goes when that library lands.
#include "model/globals.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// One passage as files store it and the editor builds it.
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
    BraceItems,       // every shown item that begins with "{"
    RemovedWordsOnly, // only the items of removed words
};
// Puts a passage into a model that App::NewCloze has just reset. Leaves Clipart alone.
void takePassage(const PassageRecord &record, BlankRebuild rule);
} // namespace Globals
