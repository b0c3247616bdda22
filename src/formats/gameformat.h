#pragma once
// The saved-game file: the passage as loaded, the progress of the game and the
// play window as shown. Read into and written from a plain record, so that a
// damaged file never reaches the model and a game that does not fit the
// format is never written at all.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QIODevice;

struct GameData {
    bool HasPicture = false;      // false: the no-picture marker 99
    QByteArray Picture;           // JPEG bytes (may be empty with HasPicture: length 0)
    qint64 Randomize = 0;
    qint64 DummyWordCount = 0;
    qint64 MissingWordDisplayOptions = 0;
    QStringList Words;            // paragraph breaks as the line end
    QStringList EditedWords;      // as shown, hints included
    QList<bool> WordStatusSaved;
    QList<qint64> WordPositions;  // each within 1..Words.size()
    qint64 IncorrectWordCount = 0;
    qint64 WordsToGoCount = 0;
    QStringList AnswerWords;      // as many as AnswerResults
    QStringList AnswerResults;
    QList<std::array<QString, 3>> Rows; // the word list's cells 0, 1, 2
    QByteArray PassageText;       // UTF-8
};

namespace GameFormat {

// The picture length that stands for "no picture".
constexpr qint32 NoPicture = 99;
// The longest passage text a game holds, in UTF-8 bytes: its length is an Int16.
constexpr qint64 MaxTextBytes = 32767;

// Reads a whole game; false when the file is cut short or holds a negative
// count, a count or length larger than the bytes left, or a word position
// outside the items.
bool read(QIODevice *device, GameData &out);

// The bytes of the file; false when a count, position or text length does not
// fit 16 bits or an item, answer or cell is longer than 255 bytes. Answer
// records alone are cut at a character boundary instead.
bool write(const GameData &game, QByteArray &out);

} // namespace GameFormat
