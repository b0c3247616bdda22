/*
 * Turns a saved game's bytes into a GameData and back. Both directions walk the same fields in one
 * fixed order, from picture and options through items, statuses, positions, progress, answers and
 * rows to the passage text. Nothing marks where a section starts, so a change to one function
 * needs its twin in the other. read() tests a list's count against the bytes left before reserving
 * room, and write() collects the bytes apart and hands them over only when every field fitted.
 */
#include "formats/gameformat.h"

#include "formats/binarystream.h"
#include "model/globals.h"

namespace GameFormat {

namespace {
// Only an item that is the break marker as a whole is swapped; a marker inside a longer text
// stays.
QString fromFile(const QString &item) { return item == Globals::FileBreak ? Globals::LineEnd : item; }
QString toFile(const QString &item) { return item == Globals::LineEnd ? Globals::FileBreak : item; }
} // namespace

bool read(QIODevice *device, GameData &out)
{
    // Clears what an earlier read left. After a false return the record may be half filled and
    // must not be used.
    out = GameData();
    BinaryReader in(device);

    const qint32 pictureLength = in.i32();
    if (!in.ok())
        return false;
    if (pictureLength != NoPicture) {
        out.HasPicture = true;
        out.Picture = in.bytes(pictureLength);
    }

    out.Randomize = in.i16();
    out.DummyWordCount = in.i16();
    out.MissingWordDisplayOptions = in.i16();
    const qint64 t = in.i16();
    const qint64 w = in.i16();

    if (!in.fits(t, 2))
        return false;
    out.Words.reserve(t);
    for (qint64 i = 0; i < t && in.ok(); ++i)
        out.Words.append(fromFile(in.pstring()));
    out.EditedWords.reserve(t);
    for (qint64 i = 0; i < t && in.ok(); ++i)
        out.EditedWords.append(fromFile(in.pstring()));

    // One status byte and two position bytes per entry; with those known to be there, the status
    // loop needs no ok() test.
    if (!in.fits(w, 3))
        return false;
    out.WordStatusSaved.reserve(w);
    for (qint64 k = 0; k < w; ++k)
        out.WordStatusSaved.append(in.u8() != 0);
    out.WordPositions.reserve(w);
    for (qint64 k = 0; k < w && in.ok(); ++k) {
        // Positions count from 1, and a failed read gives 0, so the range test catches it too.
        const qint64 position = in.i16();
        if (position < 1 || position > t)
            return false;
        out.WordPositions.append(position);
    }

    out.IncorrectWordCount = in.i16();
    out.WordsToGoCount = in.i16();
    const qint64 answers = in.i16();
    if (out.IncorrectWordCount < 0 || out.WordsToGoCount < 0 || !in.fits(answers, 2))
        return false;
    out.AnswerWords.reserve(answers);
    out.AnswerResults.reserve(answers);
    for (qint64 k = 0; k < answers && in.ok(); ++k) {
        out.AnswerWords.append(in.pstring());
        out.AnswerResults.append(in.pstring());
    }

    const qint64 rows = in.i16();
    if (!in.fits(rows, 3))
        return false;
    out.Rows.reserve(rows);
    for (qint64 r = 0; r < rows && in.ok(); ++r) {
        std::array<QString, 3> cells;
        for (QString &cell : cells)
            cell = in.pstring();
        out.Rows.append(cells);
    }

    const qint64 textLength = in.i16();
    out.PassageText = in.bytes(textLength);
    return in.ok();
}

bool write(const GameData &game, QByteArray &out)
{
    // A stream of exactly 99 bytes would read back as the no-picture marker.
    if (game.HasPicture && game.Picture.size() == NoPicture)
        return false;
    BinaryWriter o;
    if (!game.HasPicture)
        o.i32(NoPicture);
    else {
        o.i32(game.Picture.size());
        o.bytes(game.Picture);
    }

    // The file holds one count for each pair of lists, so pairs of unequal length cannot be
    // written.
    if (game.WordStatusSaved.size() != game.WordPositions.size()
        || game.AnswerWords.size() != game.AnswerResults.size())
        return false;
    o.i16(game.Randomize);
    o.i16(game.DummyWordCount);
    o.i16(game.MissingWordDisplayOptions);
    // This count rules EditedWords too: value() pads a shorter list with empty texts.
    const qint64 t = game.Words.size();
    o.i16(t);
    o.i16(game.WordPositions.size());
    for (const QString &item : game.Words)
        o.pstring(toFile(item));
    // Both item lists are written for the same count.
    for (qint64 i = 0; i < t; ++i)
        o.pstring(toFile(game.EditedWords.value(i)));
    for (const bool status : game.WordStatusSaved)
        o.u8(status ? 1 : 0);
    for (const qint64 position : game.WordPositions)
        o.i16(position);

    o.i16(game.IncorrectWordCount);
    o.i16(game.WordsToGoCount);
    o.i16(game.AnswerResults.size());
    for (qsizetype k = 0; k < game.AnswerResults.size(); ++k) {
        o.pstring(game.AnswerWords.at(k));
        // The record only feeds the report: cut it rather than refuse the save.
        o.pstringCut(game.AnswerResults.at(k));
    }

    o.i16(game.Rows.size());
    for (const auto &row : game.Rows) {
        for (const QString &cell : row)
            o.pstring(cell);
    }

    // From 32768 bytes on, i16() fails the writer and bytes() then appends nothing.
    o.i16(game.PassageText.size());
    o.bytes(game.PassageText);
    if (!o.ok())
        return false;
    out = o.data();
    return true;
}

} // namespace GameFormat
