// Any bytes through the passage reader and into the model.
#include "formats/passageformat.h"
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
    PassageData passage;
    if (PassageFormat::read(&buffer, QStringLiteral("3"), passage) == PassageFormat::Result::Ok) {
        Globals::ResetAllForTesting();
        PassageFormat::applyToModel(passage);
        if (Globals::TaggedWords.upperBound() != Globals::RemovedWordCount
            || Globals::Words.upperBound() != Globals::TotalWordCount)
            __builtin_trap();
    }
    return 0;
}
