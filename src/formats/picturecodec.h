#pragma once
// The passage picture as it is stored in passage and game files: JPEG.
#include <QByteArray>
#include <QImage>

namespace PictureCodec {
// Decodes JPEG bytes, accepting damaged data; a null image when nothing could
// be made of them. Only the JPEG decoder is used, whatever the bytes claim.
QImage fromJpeg(const QByteArray &bytes);
// Encodes at quality 100; empty when the picture is null or cannot be encoded.
QByteArray toJpeg(const QImage &picture);
} // namespace PictureCodec
