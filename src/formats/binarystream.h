#pragma once
// Big-endian fields of the passage and game files. The reader never reads past
// the end of its device and never allocates more than the bytes that are left;
// the first failure sticks, so a caller checks ok() once after a run of reads.
#include <QByteArray>
#include <QString>

class QIODevice;

class BinaryReader {
public:
    explicit BinaryReader(QIODevice *device);

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }
    // Bytes between the read position and the end of the device.
    qint64 left() const;
    bool atEnd() const { return left() <= 0; }

    quint8 u8();
    qint16 i16();
    quint16 u16();
    qint32 i32();
    // Exactly n bytes, or an empty array and a failure (n negative or past the end).
    QByteArray bytes(qint64 n);
    // One length byte and that many bytes of UTF-8.
    QString pstring();

    // Whether count entries of at least minBytes each can still be in the file;
    // a negative count fails.
    bool fits(qint64 count, qint64 minBytes);

private:
    bool raw(char *into, qint64 n);

    QIODevice *m_device;
    qint64 m_size = 0;
    bool m_ok = true;
};

// Builds a file in memory. A value that does not fit its field fails the
// writer instead of being cut, so no length can disagree with its bytes.
class BinaryWriter {
public:
    bool ok() const { return m_ok; }
    // Marks the file as not writable; nothing more is appended.
    void fail() { m_ok = false; }
    const QByteArray &data() const { return m_data; }

    void u8(quint8 v);
    void i16(qint64 v);
    void u16(qint64 v);
    void i32(qint64 v);
    void bytes(const QByteArray &b);
    // At most 255 bytes, else the writer fails.
    void pstring(const QString &text);
    // Cut to at most 255 bytes at a character boundary.
    void pstringCut(const QString &text);

private:
    QByteArray m_data;
    bool m_ok = true;
};

// The longest UTF-8 prefix of text that takes at most maxBytes and ends on a
// whole character.
QByteArray utf8Prefix(const QString &text, qsizetype maxBytes);
