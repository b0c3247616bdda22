#pragma once
// The passage file, read into a plain record first so that nothing of a
// damaged file reaches the model.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

struct PassageData {
    qint64 Randomize = 0;
    qint64 DummyWordCount = 0;
    qint64 MissingWordDisplayOptions = 0;
    qint64 TotalWordCount = 0;   // T
    qint64 RemovedWordCount = 0; // W
    QStringList Words;           // T items, paragraph breaks already the line end
    QStringList ShownItems;      // T shown items as stored
    QList<bool> WordStatus;      // W flags
    QList<qint64> WordPositions; // W positions, each within 1..T
    QByteArray Picture;          // JPEG bytes, empty: none
};

namespace PassageFormat {

enum class Result { Ok, NotVantoli, Damaged };

// The text a header must contain: "Vantoli v" + the version text.
QString headerTest(const QString &version);

// Reads a whole passage. NotVantoli: the header lacks the test text (nothing
// after it is read). Damaged: cut short, a negative count, a count larger
// than the bytes left, a picture length that does not fit, or a word position
// outside the items.
Result read(QIODevice *device, const QString &version, PassageData &out);

// Puts a read passage into the reset model: items, shown items with their
// hints rebuilt for the hint style, flags, positions, tagged words, the answer
// list and the picture; sets ClozeLoaded and empties the report text.
void applyToModel(const PassageData &data);

} // namespace PassageFormat
