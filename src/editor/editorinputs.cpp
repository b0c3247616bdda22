// Line ends, number fields, text files and pictures for the editor sheet.
#include "editor/editorinputs.h"

#include "app/filetypegroup1.h"
#include "formats/picturecodec.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>
#include <cmath>

namespace EditorInputs {

namespace {
// The first local file of a drop that is a PNG or JPEG file by its name.
QString firstPictureFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (FileTypeGroup1::Png().matches(path) || FileTypeGroup1::Jpeg().matches(path))
            return path;
    }
    return {};
}
} // namespace

QString toBuilderText(QString text)
{
    // One pass in place: CR LF makes one carriage return, not two.
    const qsizetype size = text.size();
    QChar *units = text.data();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < size; ++i) {
        QChar c = units[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < size && units[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
                   c == QChar::LineSeparator) {
            c = QLatin1Char('\r');
        }
        units[kept++] = c;
    }
    text.truncate(kept);
    return text;
}

QString toTextAreaText(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString decodeText(const QByteArray &bytes)
{
    // Stateless: a sequence cut off at the end is a replacement character, not dropped.
    // A leading byte-order mark is skipped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

TextFile readTextFile(const QString &path, QString &text)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return TextFile::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return TextFile::Unreadable;
    text = toTextAreaText(decodeText(bytes));
    return TextFile::Ok;
}

std::optional<qint64> everyNth(const QString &field)
{
    bool ok = false;
    const qint64 n = field.toLongLong(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    return n;
}

double extraWords(const QString &field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    return ok && v >= 0 ? v : 0;
}

QSize fittedSize(const QSize &size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels <= PictureCodec::MaxPixels)
        return size;
    const double f = std::sqrt(double(PictureCodec::MaxPixels) / double(pixels));
    return QSize(qMax(1, int(size.width() * f)), qMax(1, int(size.height() * f)));
}

PictureFile readPictureFile(const QString &path, QImage &picture, QSize *claimedSize)
{
    picture = QImage();
    // Opening a pipe would wait for a writer; a device is no picture either.
    if (!QFileInfo(path).isFile())
        return PictureFile::NotAPicture;
    QImageReader probe(path);
    probe.setDecideFormatFromContent(true);
    const QByteArray format = probe.format();
    if (format != "png" && format != "jpeg")
        return PictureFile::NotAPicture;
    const QSize claimed = probe.size();
    if (claimedSize)
        *claimedSize = claimed;
    // A picture larger than a saved game's reader takes would be lost at the
    // next load: it is made to fit here, while decoding.
    if (!claimed.isValid() || fittedSize(claimed) == claimed) {
        picture = probe.read();
        return picture.isNull() ? PictureFile::NotAPicture : PictureFile::Ok;
    }
    // The JPEG decoder scales by 1/2, 1/4 or 1/8 and then allocates what it
    // decoded, which Qt refuses past 128 MB: a 16000 x 16000 picture decodes
    // at a quarter, not at a half. PNG decodes whole unless Qt can scale its
    // rows as it reads them.
    QSize tried;
    for (const int step : {1, 2, 4, 8}) {
        const QSize target = fittedSize(claimed / step);
        if (target == tried || target.isEmpty())
            continue;
        tried = target;
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        reader.setScaledSize(target);
        picture = reader.read();
        if (!picture.isNull())
            return PictureFile::Ok;
    }
    return PictureFile::TooLarge;
}

QImage readPicture(const QString &path)
{
    QImage picture;
    QSize claimed;
    if (readPictureFile(path, picture, &claimed) == PictureFile::TooLarge) {
        Dialogs::message(Dialogs::Icon::Caution,
                         QStringLiteral("The picture \u201c%1\u201d is too large to be used.")
                             .arg(QFileInfo(path).fileName()),
                         QStringLiteral("It is %1 \u00d7 %2 pixels. Scale it down, or choose "
                                        "another picture.")
                             .arg(claimed.width())
                             .arg(claimed.height()),
                         {Dialogs::Button::OK}, Dialogs::Button::OK,
                         QApplication::activeModalWidget());
    }
    return picture;
}

bool dropAccepted(const QMimeData *mime)
{
    return mime && (mime->hasImage() || !firstPictureFile(mime).isEmpty());
}

QImage pictureFromDrop(const QMimeData *mime)
{
    if (!mime)
        return {};
    if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        const QSize fitted = fittedSize(image.size());
        return fitted == image.size()
                   ? image
                   : image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QString path = firstPictureFile(mime);
    return path.isEmpty() ? QImage() : readPicture(path);
}

} // namespace EditorInputs
