// Any bytes through the passage reader and into the model; whatever it
// accepts must be written back and read again to the same passage.
#include "formats/binarystream.h"
#include "formats/passageformat.h"
#include "formats/picturecodec.h"
#include "model/globals.h"

#include <QBuffer>
#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The JPEG decoder is a plug-in, found through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    PassageRecord passage;
    QString header;
    if (PassageFormat::read(&buffer, QStringLiteral("3"), passage, &header) != PassageFormat::Result::Ok)
        return 0;
    Globals::ResetAllForTesting();
    Globals::takePassage(passage, Globals::BlankRebuild::BraceItems);
    Globals::Clipart = PictureCodec::fromJpeg(passage.Picture);
    if (Globals::TaggedWords.upperBound() != Globals::RemovedWordCount
        || Globals::Words.upperBound() != Globals::TotalWordCount)
        __builtin_trap();

    BinaryWriter out;
    if (!PassageFormat::write(passage, header, out))
        return 0; // a text whose invalid UTF-8, once replaced, no longer fits 255 bytes
    QByteArray written = out.data();
    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    PassageRecord reread;
    if (PassageFormat::read(&again, QStringLiteral("3"), reread) != PassageFormat::Result::Ok
        || !(reread == passage))
        __builtin_trap();
    return 0;
}
