#pragma once
// Builds passage and game files byte by byte, big-endian, for the file tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

class Bytes {
public:
    Bytes &i16(int v) { return put(quint16(qint16(v)) >> 8).put(quint16(qint16(v)) & 0xff); }
    Bytes &u16(int v) { return put((v >> 8) & 0xff).put(v & 0xff); }
    Bytes &i32(qint64 v)
    {
        const quint32 u = quint32(qint32(v));
        return put(u >> 24).put((u >> 16) & 0xff).put((u >> 8) & 0xff).put(u & 0xff);
    }
    Bytes &u8(int v) { return put(v & 0xff); }
    Bytes &raw(const QByteArray &b) { m_data += b; return *this; }
    Bytes &pstr(const QString &s)
    {
        const QByteArray b = s.toUtf8();
        put(b.size());
        m_data += b;
        return *this;
    }
    Bytes &pstrs(const QStringList &list)
    {
        for (const QString &s : list)
            pstr(s);
        return *this;
    }
    QByteArray data() const { return m_data; }
    int size() const { return int(m_data.size()); }

private:
    Bytes &put(uint byte) { m_data.append(char(byte & 0xff)); return *this; }
    QByteArray m_data;
};

// A JPEG stream whose frame header claims width x height: a few hundred bytes
// that a decoder accepting damaged data would fill out to the full size.
inline QByteArray jpegClaiming(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0 || sof + 9 > jpeg.size())
        return {};
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xff);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xff);
    return jpeg;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
