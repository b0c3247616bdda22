// The passage file's reader and writer.
#include "formats/passageformat.h"

#include "formats/binarystream.h"

namespace PassageFormat {

QString headerTest(const QString &version) { return QStringLiteral("Vantoli v") + version; }

Result read(QIODevice *device, const QString &version, PassageRecord &out, QString *header)
{
    out = PassageRecord();
    BinaryReader in(device);
    // A file too short for its header length is judged by the bytes it has:
    // without the test text it is another kind of file, not a damaged passage.
    const qint64 headerLength = in.u8();
    const bool headerWhole = in.ok() && headerLength <= in.left();
    const QString headerText = QString::fromUtf8(in.bytes(qMin(headerLength, in.left())));
    if (!headerText.contains(headerTest(version), Qt::CaseInsensitive))
        return Result::NotVantoli;
    if (!headerWhole)
        return Result::Damaged;
    if (header)
        *header = headerText;

    out.Randomize = in.i16();
    out.DummyWordCount = in.i16();
    out.MissingWordDisplayOptions = in.i16();
    const qint64 t = in.u16();
    const qint64 w = in.i16();

    // Every item takes at least its length byte, twice over.
    if (!in.fits(t, 2))
        return Result::Damaged;
    out.Words.reserve(t);
    for (qint64 i = 0; i < t && in.ok(); ++i)
        out.Words.append(in.pstring());
    out.EditedWords.reserve(t);
    for (qint64 i = 0; i < t && in.ok(); ++i)
        out.EditedWords.append(in.pstring());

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

bool write(const PassageRecord &record, const QString &header, BinaryWriter &out)
{
    const qint64 t = record.Words.size();
    const qint64 w = record.WordPositions.size();
    if (record.EditedWords.size() != t || record.WordStatus.size() != w)
        out.fail();
    out.pstring(header);
    out.i16(record.Randomize);
    out.i16(record.DummyWordCount);
    out.i16(record.MissingWordDisplayOptions);
    out.u16(t);
    out.i16(w);
    for (const QString &item : record.Words)
        out.pstring(item);
    for (const QString &item : record.EditedWords)
        out.pstring(item);
    for (const bool blank : record.WordStatus)
        out.u8(blank ? 1 : 0);
    for (const qint64 position : record.WordPositions) {
        // The reader refuses a position outside the items.
        if (position < 1 || position > t)
            out.fail();
        out.i16(position);
    }
    // No picture: the file ends after the positions.
    if (!record.Picture.isEmpty()) {
        out.i32(record.Picture.size());
        out.bytes(record.Picture);
    }
    return out.ok();
}

} // namespace PassageFormat
