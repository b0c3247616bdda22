/*
 * Decodes big-endian fields from a device and encodes them into a byte array. Reads go through
 * raw(), which checks the request against the bytes left and clears the ok flag when it cannot be
 * met; length-prefixed texts are built on u8() and bytes(). The writer tests a value's range
 * before appending it. Fields carry no tags, so reading and writing must follow the same order.
 */
#include "formats/binarystream.h"

#include <QIODevice>
#include <QtEndian>
#include <limits>

BinaryReader::BinaryReader(QIODevice *device) : m_device(device)
{
    // A sequential device such as a pipe has no size to check lengths against.
    if (!m_device || !m_device->isReadable() || m_device->isSequential())
        m_ok = false;
    else
        m_size = m_device->size(); // asked once: for a file each call is a system call
}

qint64 BinaryReader::left() const
{
    if (!m_device)
        return 0;
    // The position is asked anew, so a caller may seek the device between fields.
    const qint64 n = m_size - m_device->pos();
    return n > 0 ? n : 0;
}

bool BinaryReader::raw(char *into, qint64 n)
{
    if (!m_ok)
        return false;
    if (n > left() || m_device->read(into, n) != n) {
        m_ok = false;
        return false;
    }
    return true;
}

quint8 BinaryReader::u8()
{
    char c = 0;
    return raw(&c, 1) ? quint8(c) : 0;
}

qint16 BinaryReader::i16()
{
    uchar b[2] = {};
    return raw(reinterpret_cast<char *>(b), 2) ? qFromBigEndian<qint16>(b) : 0;
}

quint16 BinaryReader::u16()
{
    uchar b[2] = {};
    return raw(reinterpret_cast<char *>(b), 2) ? qFromBigEndian<quint16>(b) : 0;
}

qint32 BinaryReader::i32()
{
    uchar b[4] = {};
    return raw(reinterpret_cast<char *>(b), 4) ? qFromBigEndian<qint32>(b) : 0;
}

QByteArray BinaryReader::bytes(qint64 n)
{
    if (!m_ok)
        return {};
    if (n < 0 || n > left() || n > std::numeric_limits<qsizetype>::max()) {
        m_ok = false;
        return {};
    }
    QByteArray b(qsizetype(n), Qt::Uninitialized);
    if (!raw(b.data(), n))
        return {};
    return b;
}

QString BinaryReader::pstring()
{
    const quint8 n = u8();
    if (!m_ok)
        return {};
    const QByteArray b = bytes(n);
    return m_ok ? QString::fromUtf8(b) : QString();
}

bool BinaryReader::fits(qint64 count, qint64 minBytes)
{
    if (!m_ok)
        return false;
    // Dividing avoids the overflow that count times minBytes could bring: with 100 bytes left and
    // 3 per entry, 33 passes and 34 fails.
    if (count < 0 || (minBytes > 0 && count > left() / minBytes))
        m_ok = false;
    return m_ok;
}

// ---- writer ----

void BinaryWriter::u8(quint8 v)
{
    if (m_ok)
        m_data.append(char(v));
}

void BinaryWriter::i16(qint64 v)
{
    // The wide parameter lets a size be tested before it is narrowed: 40000 fails here but fits
    // u16().
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        m_ok = false;
    if (!m_ok)
        return;
    uchar b[2];
    qToBigEndian<qint16>(qint16(v), b);
    m_data.append(reinterpret_cast<const char *>(b), 2);
}

void BinaryWriter::u16(qint64 v)
{
    if (v < 0 || v > std::numeric_limits<quint16>::max())
        m_ok = false;
    if (!m_ok)
        return;
    uchar b[2];
    qToBigEndian<quint16>(quint16(v), b);
    m_data.append(reinterpret_cast<const char *>(b), 2);
}

void BinaryWriter::i32(qint64 v)
{
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        m_ok = false;
    if (!m_ok)
        return;
    uchar b[4];
    qToBigEndian<qint32>(qint32(v), b);
    m_data.append(reinterpret_cast<const char *>(b), 4);
}

void BinaryWriter::bytes(const QByteArray &b)
{
    if (m_ok)
        m_data.append(b);
}

void BinaryWriter::pstring(const QString &text)
{
    // The limit counts bytes, not characters: a two-byte character repeated 128 times takes 256
    // bytes and fails.
    const QByteArray b = text.toUtf8();
    if (b.size() > 255)
        m_ok = false;
    if (!m_ok)
        return;
    u8(quint8(b.size()));
    bytes(b);
}

void BinaryWriter::pstringCut(const QString &text)
{
    const QByteArray b = utf8Prefix(text, 255);
    u8(quint8(b.size()));
    bytes(b);
}

QByteArray utf8Prefix(const QString &text, qsizetype maxBytes)
{
    QByteArray b = text.toUtf8();
    if (b.size() <= maxBytes)
        return b;
    // b.at(end) is the first byte dropped. For 61 C3 A9 and a limit of 2 it is A9, so end steps
    // back to 1 and only 61 stays.
    qsizetype end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (uchar(b.at(end)) & 0xC0) == 0x80)
        --end;
    b.truncate(end);
    return b;
}
