#pragma once
// The passage picture as it is stored in passage and game files: JPEG.
#include <QByteArray>
#include <QImage>

namespace PictureCodec {
// The most pixels a stored picture may claim: 16 megapixels (4096 x 4096, a
// 64 MiB image once decoded). A header claims any size in a few bytes, and the
// decoder would allocate all of it before it finds the data missing.
constexpr qint64 MaxPixels = qint64(4096) * 4096;

// Decodes JPEG bytes, accepting damaged data; a null image when nothing could
// be made of them or their header claims more than MaxPixels. Only the JPEG
// decoder is used, whatever the bytes claim.
QImage fromJpeg(const QByteArray &bytes);
// Encodes at quality 100; empty when the picture is null or cannot be encoded.
QByteArray toJpeg(const QImage &picture);
} // namespace PictureCodec
