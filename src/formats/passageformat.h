#pragma once
// The passage file, read into a plain record first so that nothing of a
// damaged file reaches the model, and written from one.
#include "model/passagerecord.h"

#include <QString>

class BinaryWriter;
class QIODevice;

namespace PassageFormat {

enum class Result { Ok, NotVantoli, Damaged };

// The text a header must contain: "Vantoli v" + the version text.
QString headerTest(const QString &version);

// Reads a whole passage; items and shown items come as stored ("^^" stays).
// NotVantoli: the header lacks the test text (nothing after it is read).
// Damaged: cut short, a negative count, a count larger than the bytes left, a
// picture length that does not fit, or a word position outside the items.
// header, when given, receives the header text of an accepted file. out's
// lists keep the room they had.
Result read(QIODevice *device, const QString &version, PassageRecord &out,
            QString *header = nullptr);

// Appends the file of record under header to out. False, with out failed, when
// a field does not fit the format (a text over 255 bytes, more than 65535
// items, a count, option or position outside 16 bits, a position outside the
// items, or lists of different lengths): what is written always reads back.
bool write(const PassageRecord &record, const QString &header, BinaryWriter &out);

} // namespace PassageFormat
