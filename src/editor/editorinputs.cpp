// Line ends, number fields, text files and pictures for the editor sheet.
#include "editor/editorinputs.h"

#include "app/filetypegroup1.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>

namespace EditorInputs {

namespace {
// Every kind of line end, each replaced by to.
QString replaceLineEnds(const QString &text, const QString &to, bool separatorsToo)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += to;
        } else if (c == QLatin1Char('\n')
                   || (separatorsToo && (c == QChar::ParagraphSeparator || c == QChar::LineSeparator))) {
            out += to;
        } else {
            out += c;
        }
    }
    return out;
}

// The local files of a drop the well accepts, PNG before JPEG as registered.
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

QString toBuilderText(const QString &text)
{
    return replaceLineEnds(text, QStringLiteral("\r"), true);
}

QString toTextAreaText(const QString &text)
{
    return replaceLineEnds(text, QStringLiteral("\n"), false);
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

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return {};
    return reader.read();
}

bool dropAccepted(const QMimeData *mime)
{
    return mime && (mime->hasImage() || !firstPictureFile(mime).isEmpty());
}

QImage pictureFromDrop(const QMimeData *mime)
{
    if (!mime)
        return {};
    if (mime->hasImage())
        return qvariant_cast<QImage>(mime->imageData());
    const QString path = firstPictureFile(mime);
    return path.isEmpty() ? QImage() : readPicture(path);
}

} // namespace EditorInputs
