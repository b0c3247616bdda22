// The passage file's reader and writer.
#include "formats/passageformat.h"

#include "formats/binarystream.h"

#include <QHashFunctions>
#include <QIODevice>
#include <QtEndian>
#include <cstring>
#include <vector>

namespace {

// Item texts by their bytes, so that a text met again (a space, a word of the
// passage) shares the first one's string. Open addressing over the seeded
// hash of QHash (a file cannot make its texts collide on purpose), the bytes
// of the texts kept side by side in one buffer; a look-up costs less than
// QHash's with a key made for it.
class SharedTexts {
public:
    QString take(const char *bytes, qsizetype n)
    {
        if (n == 1 && uchar(bytes[0]) < 0x80) {
            QString &one = m_ascii[uchar(bytes[0])];
            if (one.isNull())
                one = QString(QLatin1Char(bytes[0]));
            return one;
        }
        if (n == 0)
            return QString::fromUtf8(bytes, 0);
        if (m_used * 2 >= m_slots.size())
            grow();
        const size_t hash = qHashBits(bytes, size_t(n), m_seed);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.length < 0) {
                slot = Slot{hash, m_bytes.size(), n, QString::fromUtf8(bytes, n)};
                m_bytes.append(bytes, n);
                ++m_used;
                return slot.text;
            }
            if (slot.hash == hash && slot.length == n
                && std::memcmp(m_bytes.constData() + slot.offset, bytes, size_t(n)) == 0)
                return slot.text;
        }
    }

private:
    struct Slot {
        size_t hash = 0;
        qsizetype offset = 0;
        qsizetype length = -1; // -1: empty
        QString text;
    };
    void grow()
    {
        std::vector<Slot> old(m_slots.empty() ? 512 : m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (Slot &slot : old) {
            if (slot.length < 0)
                continue;
            size_t i = slot.hash & mask;
            while (m_slots[i].length >= 0)
                i = (i + 1) & mask;
            m_slots[i] = std::move(slot);
        }
    }

    const size_t m_seed = QHashSeed::globalSeed();
    std::vector<Slot> m_slots;
    size_t m_used = 0;
    QByteArray m_bytes;
    QString m_ascii[128];
};

// The fields after the header, read from the file 64 KiB at a time, never
// past its end: a passage is two lists of up to 65,535 short items, and a
// read of the device per field costs more than the rest of the reading.
class ChunkReader {
public:
    ChunkReader(QIODevice *device, qint64 left) : m_device(device), m_left(left) {}

    bool u8(quint8 &v)
    {
        if (!have(1))
            return false;
        v = quint8(m_buffer[m_at++]);
        return true;
    }
    bool i16(qint16 &v)
    {
        if (!have(2))
            return false;
        v = qFromBigEndian<qint16>(m_buffer.constData() + m_at);
        m_at += 2;
        return true;
    }
    // One length byte and that many bytes of UTF-8.
    bool pstring(QString &text)
    {
        quint8 n = 0;
        if (!u8(n) || !have(n))
            return false;
        text = m_texts.take(m_buffer.constData() + m_at, n);
        m_at += n;
        return true;
    }
    // Bytes of the device read but not yet taken: the device's position less
    // these is where the next field starts.
    qint64 unread() const { return m_buffer.size() - m_at; }
    // Bytes between the next field and the end of the file.
    qint64 left() const { return m_left + unread(); }

private:
    bool have(qsizetype n)
    {
        if (m_buffer.size() - m_at >= n)
            return true;
        const qint64 chunk = qMin<qint64>(64 * 1024, m_left);
        if (m_buffer.size() - m_at + chunk < n)
            return false;
        m_buffer.remove(0, m_at);
        m_at = 0;
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + qsizetype(chunk));
        if (m_device->read(m_buffer.data() + kept, chunk) != chunk)
            return false;
        m_left -= chunk;
        return true;
    }

    QIODevice *m_device;
    qint64 m_left;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    SharedTexts m_texts;
};

} // namespace

namespace PassageFormat {

QString headerTest(const QString &version) { return QStringLiteral("Vantoli v") + version; }

Result read(QIODevice *device, const QString &version, PassageRecord &out, QString *header)
{
    // Emptied with the room its lists have: a caller that reads one passage
    // after another need not ask the system for fresh memory each time.
    out.Randomize = PassageRecord().Randomize;
    out.DummyWordCount = 0;
    out.MissingWordDisplayOptions = 0;
    out.Words.resize(0);
    out.EditedWords.resize(0);
    out.WordStatus.resize(0);
    out.WordPositions.resize(0);
    out.Picture.clear();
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

    // Every item takes at least its length byte, twice over; every word a
    // flag byte and a position.
    if (!in.fits(t, 2))
        return Result::Damaged;
    ChunkReader chunks(device, in.left());
    out.Words.resize(t);
    for (QString &item : out.Words)
        if (!chunks.pstring(item))
            return Result::Damaged;
    out.EditedWords.resize(t);
    for (QString &item : out.EditedWords)
        if (!chunks.pstring(item))
            return Result::Damaged;

    if (w < 0 || w > chunks.left() / 3)
        return Result::Damaged;
    out.WordStatus.reserve(w);
    for (qint64 k = 0; k < w; ++k) {
        quint8 flag = 0;
        if (!chunks.u8(flag))
            return Result::Damaged;
        out.WordStatus.append(flag != 0);
    }
    out.WordPositions.reserve(w);
    for (qint64 k = 0; k < w; ++k) {
        qint16 position = 0;
        if (!chunks.i16(position))
            return Result::Damaged;
        if (position < 1 || position > t)
            return Result::Damaged;
        out.WordPositions.append(position);
    }
    // The rest is read from where the positions end.
    if (!device->seek(device->pos() - chunks.unread()))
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
