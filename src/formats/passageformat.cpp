#include "formats/passageformat.h"

#include "formats/binarystream.h"
#include "formats/picturecodec.h"
#include "model/globals.h"

namespace PassageFormat {

QString headerTest(const QString &version) { return QStringLiteral("Vantoli v") + version; }

Result read(QIODevice *device, const QString &version, PassageData &out)
{
    out = PassageData();
    BinaryReader in(device);
    // A file too short for its header length is judged by the bytes it has:
    // without the test text it is another kind of file, not a damaged passage.
    const qint64 headerLength = in.u8();
    const bool headerWhole = in.ok() && headerLength <= in.left();
    const QString header = QString::fromUtf8(in.bytes(qMin(headerLength, in.left())));
    if (!header.contains(headerTest(version), Qt::CaseInsensitive))
        return Result::NotVantoli;
    if (!headerWhole)
        return Result::Damaged;

    out.Randomize = in.i16();
    out.DummyWordCount = in.i16();
    out.MissingWordDisplayOptions = in.i16();
    out.TotalWordCount = in.u16();
    out.RemovedWordCount = in.i16();
    const qint64 t = out.TotalWordCount;
    const qint64 w = out.RemovedWordCount;

    // Every item takes at least its length byte, twice over.
    if (!in.fits(t, 2))
        return Result::Damaged;
    out.Words.reserve(t);
    for (qint64 i = 0; i < t && in.ok(); ++i) {
        const QString item = in.pstring();
        out.Words.append(item == Globals::FileBreak ? Globals::LineEnd : item);
    }
    out.ShownItems.reserve(t);
    for (qint64 i = 0; i < t && in.ok(); ++i)
        out.ShownItems.append(in.pstring());

    // A flag byte and a position for every word.
    if (!in.fits(w, 3))
        return Result::Damaged;
    out.WordStatus.reserve(w);
    for (qint64 k = 0; k < w; ++k)
        out.WordStatus.append(in.u8() != 0);
    out.WordPositions.reserve(w);
    for (qint64 k = 0; k < w && in.ok(); ++k) {
        const qint64 position = in.i16();
        if (position < 1 || position > t)
            return Result::Damaged;
        out.WordPositions.append(position);
    }
    if (!in.ok())
        return Result::Damaged;

    // A passage without a picture ends here.
    if (in.atEnd())
        return Result::Ok;
    const qint32 length = in.i32();
    out.Picture = in.bytes(length);
    return in.ok() ? Result::Ok : Result::Damaged;
}

void applyToModel(const PassageData &data)
{
    using namespace Globals;
    SelectedWordCount = 0;
    ClozeLoaded = false;
    Randomize = data.Randomize;
    DummyWordCount = data.DummyWordCount;
    MissingWordDisplayOptions = data.MissingWordDisplayOptions;
    TotalWordCount = data.TotalWordCount;
    RemovedWordCount = data.RemovedWordCount;

    Words.reserve(data.Words.size());
    for (const QString &item : data.Words)
        Words.append(item);
    EditedWords.reserve(data.ShownItems.size());
    for (qsizetype i = 0; i < data.ShownItems.size(); ++i) {
        const QString &item = data.ShownItems.at(i);
        if (item.startsWith(QLatin1Char('{')))
            EditedWords.append(BuildMissingWordFormat(item, i + 1));
        else if (item == FileBreak)
            EditedWords.append(LineEnd);
        else
            EditedWords.append(item);
    }
    for (const bool blank : data.WordStatus) {
        WordStatus.append(blank);
        WordStatusSaved.append(blank);
        if (blank)
            ++SelectedWordCount;
    }
    for (const qint64 position : data.WordPositions)
        WordPositions.append(position);

    Clipart = data.Picture.isEmpty() ? QImage() : PictureCodec::fromJpeg(data.Picture);

    for (qint64 k = 1; k <= RemovedWordCount; ++k)
        TaggedWords.append(Words.at(WordPositions.at(k)));
    LoadAnswerWords();
    ClozeLoaded = true;
    ReportString.clear();
}

} // namespace PassageFormat
