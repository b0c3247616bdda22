#include "formats/picturecodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace PictureCodec {

QImage fromJpeg(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // Never hand file bytes to another decoder than the one the format names.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // The header alone is read here; nothing is allocated for the picture yet.
    const QSize claimed = reader.size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > MaxPixels)
        return {};
    return reader.read();
}

QByteArray toJpeg(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(picture))
        return {};
    return out;
}

} // namespace PictureCodec
