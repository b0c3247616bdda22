// Builds the example passage files from their sources with the program's own
// passage builder, and checks a passage file with a reader of its own.
//
//   vantoli-passagetool build <source.txt> <out.vtp>
//   vantoli-passagetool check <file.vtp>
//
// A source holds "key: value" lines (n, order, hint, extra, picture), a line
// "---", then the passage text. Lines end paragraphs; picture names a PNG or
// JPEG beside the source, stored as JPEG.
#include "app/app.h"
#include "model/passagebuilder.h"
#include "model/globals.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

const QByteArray kHeader = "Vantoli v3.1.5 cloze passage";

struct Source {
    qint64 n = 7;
    qint64 order = 3;
    qint64 hint = 0;
    qint64 extra = 0;
    QString picture;
    QString text;
};

bool readSource(const QString &path, Source &src)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot open " << path << "\n";
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    qsizetype i = 0;
    for (; i < lines.size() && lines[i] != QLatin1String("---"); ++i) {
        const QString key = lines[i].section(QLatin1Char(':'), 0, 0).trimmed();
        const QString value = lines[i].section(QLatin1Char(':'), 1).trimmed();
        if (key == QLatin1String("n")) src.n = value.toLongLong();
        else if (key == QLatin1String("order")) src.order = value.toLongLong();
        else if (key == QLatin1String("hint")) src.hint = value.toLongLong();
        else if (key == QLatin1String("extra")) src.extra = value.toLongLong();
        else if (key == QLatin1String("picture")) src.picture = value;
        else if (!key.isEmpty()) {
            err << path << ": unknown key " << key << "\n";
            return false;
        }
    }
    if (i >= lines.size()) {
        err << path << ": no --- line\n";
        return false;
    }
    src.text = lines.mid(i + 1).join(QLatin1Char('\n')).trimmed();
    return true;
}

// One length byte, then the bytes.
bool writePString(QDataStream &s, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > 255) {
        err << "item over 255 bytes: " << text << "\n";
        return false;
    }
    s << quint8(bytes.size());
    s.writeRawData(bytes.constData(), int(bytes.size()));
    return true;
}

// Paragraph breaks (carriage-return items) are stored as "^^".
QString fileItem(const QString &item)
{
    return item == QLatin1String("\r") ? Globals::FileBreak : item;
}

int build(const QString &sourcePath, const QString &outPath)
{
    Source src;
    if (!readSource(sourcePath, src))
        return 1;
    QString text = src.text;
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    auto data = PassageBuilder::ParseText(text);
    PassageBuilder::RemoveNthWord(*data, src.n);
    const ClozeDataClass &d = *data;
    if (d.TotalWordCount > 65535 || d.RemovedWordCount > 32767) {
        err << "passage too long\n";
        return 1;
    }

    QByteArray jpeg;
    if (!src.picture.isEmpty()) {
        const QString picPath = QFileInfo(sourcePath).dir().filePath(src.picture);
        QImage image(picPath);
        if (image.isNull()) {
            err << "cannot read picture " << picPath << "\n";
            return 1;
        }
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 90);
    }

    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly)) {
        err << "cannot write " << outPath << "\n";
        return 1;
    }
    QDataStream s(&file);
    s.setByteOrder(QDataStream::BigEndian);
    bool ok = writePString(s, QString::fromLatin1(kHeader));
    s << qint16(src.order) << qint16(src.extra) << qint16(src.hint) << quint16(d.TotalWordCount)
      << qint16(d.RemovedWordCount);
    for (qint64 i = 1; ok && i <= d.TotalWordCount; ++i)
        ok = writePString(s, fileItem(d.Words.at(i)));
    for (qint64 i = 1; ok && i <= d.TotalWordCount; ++i)
        ok = writePString(s, fileItem(d.EditedWords.at(i)));
    for (qint64 k = 1; k <= d.RemovedWordCount; ++k)
        s << quint8(d.WordStatus.at(k) ? 1 : 0);
    for (qint64 k = 1; k <= d.RemovedWordCount; ++k)
        s << qint16(d.WordPositions.at(k));
    if (!jpeg.isEmpty()) {
        s << qint32(jpeg.size());
        s.writeRawData(jpeg.constData(), int(jpeg.size()));
    }
    if (!ok || s.status() != QDataStream::Ok || !file.commit()) {
        err << "writing " << outPath << " failed\n";
        return 1;
    }
    out << outPath << ": " << d.RemovedWordCount << " words, " << d.SelectedWordCount
        << " blanks\n";
    return 0;
}

// The checks the player's reader relies on, made with a reader of our own.
int check(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot open " << path << "\n";
        return 1;
    }
    const QByteArray all = file.readAll();
    QDataStream s(all);
    s.setByteOrder(QDataStream::BigEndian);
    auto readPString = [&s](QString &text) {
        quint8 n = 0;
        s >> n;
        QByteArray bytes(n, '\0');
        if (s.readRawData(bytes.data(), n) != n)
            return false;
        text = QString::fromUtf8(bytes);
        return true;
    };
    QString header;
    if (!readPString(header) || !header.contains(QStringLiteral("Vantoli v") + App::GetVersion())) {
        err << path << ": not a passage file\n";
        return 1;
    }
    qint16 order, extra, hint, words;
    quint16 items;
    s >> order >> extra >> hint >> items >> words;
    QStringList item(items), shown(items);
    for (auto *list : {&item, &shown})
        for (int i = 0; i < items; ++i)
            if (!readPString((*list)[i])) {
                err << path << ": cut short in the items\n";
                return 1;
            }
    QList<bool> flags;
    QList<qint16> positions;
    for (int k = 0; k < words; ++k) {
        quint8 f;
        s >> f;
        flags << (f == 1);
    }
    for (int k = 0; k < words; ++k) {
        qint16 p;
        s >> p;
        positions << p;
    }
    qint32 picLength = 0;
    QImage picture;
    if (!s.atEnd()) {
        s >> picLength;
        QByteArray jpeg(picLength, '\0');
        if (picLength < 0 || s.readRawData(jpeg.data(), picLength) != picLength) {
            err << path << ": bad picture length\n";
            return 1;
        }
        picture = QImage::fromData(jpeg, "JPEG");
    }
    if (s.status() != QDataStream::Ok || !s.atEnd()) {
        err << path << ": stream error or bytes after the end\n";
        return 1;
    }
    int blanks = 0, last = 0;
    QStringList answers;
    for (int k = 0; k < words; ++k) {
        const int p = positions[k];
        if (p <= last || p > items) {
            err << path << ": word position " << p << " out of order\n";
            return 1;
        }
        last = p;
        const QString w = item[p - 1];
        if (w == Globals::FileBreak || !Globals::IsWord(w.left(1))) {
            err << path << ": word " << k + 1 << " is not a word: " << w << "\n";
            return 1;
        }
        if (flags[k]) {
            ++blanks;
            answers << w;
            if (!shown[p - 1].startsWith(QStringLiteral("{%1}_").arg(blanks))) {
                err << path << ": blank " << blanks << " is shown as " << shown[p - 1] << "\n";
                return 1;
            }
        } else if (shown[p - 1] != w) {
            err << path << ": word " << k + 1 << " is shown as " << shown[p - 1] << "\n";
            return 1;
        }
    }
    out << path << "\n  order " << order << ", hint " << hint << ", extra " << extra << ", items "
        << items << ", words " << words << ", blanks " << blanks << ", picture "
        << (picture.isNull() ? QStringLiteral("none")
                             : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()))
        << "\n  answers: " << answers.join(QStringLiteral(", ")) << "\n  shown: ";
    for (const QString &t : shown)
        out << (t == Globals::FileBreak ? QStringLiteral("\n  ") : t);
    out << "\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("build"))
        return build(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("check"))
        return check(args[2]);
    err << "usage: vantoli-passagetool build <source.txt> <out.vtp> | check <file.vtp>\n";
    return 2;
}
