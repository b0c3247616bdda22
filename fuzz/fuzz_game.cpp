// Any bytes through the saved-game reader; whatever it accepts must be written
// back and read again to the same game.
#include "formats/gameformat.h"
#include "formats/picturecodec.h"

#include <QBuffer>
#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace {
bool readBytes(const QByteArray &bytes, GameData &out)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return GameFormat::read(&buffer, out);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    GameData game;
    if (!readBytes(bytes, game))
        return 0;
    if (game.HasPicture)
        (void)PictureCodec::fromJpeg(game.Picture);

    QByteArray written;
    if (!GameFormat::write(game, written))
        return 0; // an answer or cell the writer refuses
    GameData again;
    if (!readBytes(written, again) || again.Words != game.Words || again.EditedWords != game.EditedWords
        || again.WordPositions != game.WordPositions || again.Rows != game.Rows
        || again.PassageText != game.PassageText || again.AnswerWords != game.AnswerWords)
        __builtin_trap();
    return 0;
}
