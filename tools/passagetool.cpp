// Builds the example passage files from their sources with the program's own
// passage builder and passage writer, and checks a passage file with the
// program's own reader.
//
//   vantoli-passagetool build <source.txt> <out.vtp>
//   vantoli-passagetool check <file.vtp>
//
// A source holds "key: value" lines (n, order, hint, extra, picture), a line
// "---", then the passage text. Lines end paragraphs; picture names a PNG or
// JPEG beside the source, stored as JPEG.
#include "formats/binarystream.h"
#include "formats/passageformat.h"
#include "formats/safewrite.h"
#include "model/globals.h"
#include "model/passagebuilder.h"
#include "model/passagerecord.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

// Used by build only; check takes the header from the file it reads.
const QByteArray kHeader = "Vantoli v3.1.5 cloze passage";

// What a source file asks for. The values here stand when it leaves a key out.
struct Source {
    qint64 n = 7;
    qint64 order = 3;
    qint64 hint = 0;
    qint64 extra = 0;
    QString picture;
    QString text;
};

// Reads settings up to the "---" line and takes the rest as the passage. On failure it prints the
// reason and returns false, and src may be partly filled by then.
bool readSource(const QString &path, Source &src)
{
    QFile f(path);
    // Text mode turns CR LF into LF on reading, so a source with Windows line ends still matches
    // "---" exactly.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot open " << path << "\n";
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    qsizetype i = 0;
    // The match is exact: "---" with a space after it is read as a key and refused as unknown.
    for (; i < lines.size() && lines[i] != QLatin1String("---"); ++i) {
        const QString key = lines[i].section(QLatin1Char(':'), 0, 0).trimmed();
        // Takes everything after the first colon, so "picture: a:b.png" gives "a:b.png".
        const QString value = lines[i].section(QLatin1Char(':'), 1).trimmed();
        // A repeated key replaces the earlier value. Lines with nothing before the colon, blank
        // ones included, are skipped.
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
    // The loop ran off the end without meeting the separator.
    if (i >= lines.size()) {
        err << path << ": no --- line\n";
        return false;
    }
    // Trimming drops blank lines around the passage; otherwise the newline that ends the file
    // would become a paragraph break. Blank lines inside the passage stay.
    src.text = lines.mid(i + 1).join(QLatin1Char('\n')).trimmed();
    return true;
}

// Paragraph breaks (carriage-return items) are stored as "^^".
QString fileItem(const QString &item)
{
    return item == QLatin1String("\r") ? Globals::FileBreak : item;
}

// Parses the text, makes the blanks, turns the result into a record, adds settings and picture,
// and writes it. The output path is touched only in the last step, so an earlier error leaves an
// existing file as it was. Returns 0 on success and 1 on failure.
int build(const QString &sourcePath, const QString &outPath)
{
    Source src;
    if (!readSource(sourcePath, src))
        return 1;
    QString text = src.text;
    // fileItem recognises breaks by the carriage return, so the two must agree.
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    auto data = PassageBuilder::ParseText(text);
    PassageBuilder::RemoveNthWord(*data, src.n);
    const ClozeDataClass &d = *data;

    // The settings are filled in after the conversion, so the source's values are the ones stored.
    PassageRecord record = toPassageRecord(d);
    record.Randomize = src.order;
    record.DummyWordCount = src.extra;
    record.MissingWordDisplayOptions = src.hint;
    for (auto *items : {&record.Words, &record.EditedWords})
        for (QString &item : *items)
            item = fileItem(item);

    if (!src.picture.isEmpty()) {
        // A relative name is looked up beside the source file, not in the current folder.
        const QString picPath = QFileInfo(sourcePath).dir().filePath(src.picture);
        QImage image(picPath);
        if (image.isNull()) {
            err << "cannot read picture " << picPath << "\n";
            return 1;
        }
        // The buffer writes straight into the record, so this has to come before the record is
        // written out.
        QBuffer buffer(&record.Picture);
        buffer.open(QIODevice::WriteOnly);
        // JPEG has no transparency, so the picture is first made plain RGB.
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 90);
    }

    // The whole file is built in memory first, so a passage that does not fit never reaches the
    // disk.
    BinaryWriter bytes;
    if (!PassageFormat::write(record, QString::fromLatin1(kHeader), bytes)) {
        err << "the passage does not fit the passage format (too long, or an item over 255 bytes)\n";
        return 1;
    }
    if (!SafeWrite::replace(outPath, bytes.data())) {
        err << "writing " << outPath << " failed\n";
        return 1;
    }
    // Whatever the names suggest, RemovedWordCount is reported as the number of words and
    // SelectedWordCount as the number of blanks.
    out << outPath << ": " << d.RemovedWordCount << " words, " << d.SelectedWordCount
        << " blanks\n";
    return 0;
}

// The player's reader, and then what it relies on without checking.
int check(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot open " << path << "\n";
        return 1;
    }
    PassageRecord r;
    QString header;
    // Also hands back the header, which the comparison below needs to write the same bytes again.
    const auto result = PassageFormat::read(&file, QString::number(VANTOLI_VERSION_MAJOR), r, &header);
    if (result == PassageFormat::Result::NotVantoli) {
        err << path << ": not a passage file\n";
        return 1;
    }
    if (result != PassageFormat::Result::Ok) {
        err << path << ": damaged passage file\n";
        return 1;
    }
    // Nothing after the end: the file is exactly what the writer makes of it.
    BinaryWriter again;
    // Reading moved the position; the comparison needs the file from its first byte.
    file.seek(0);
    if (!PassageFormat::write(r, header, again) || again.data() != file.readAll()) {
        err << path << ": bytes the writer would not write (after the end?)\n";
        return 1;
    }
    // Decoded only to report its size.
    const QImage picture = r.Picture.isEmpty() ? QImage() : QImage::fromData(r.Picture, "JPEG");
    const qsizetype items = r.Words.size();
    const qsizetype words = r.WordPositions.size();
    int blanks = 0;
    qint64 last = 0;
    QStringList answers;
    // WordPositions and WordStatus run side by side: entry k belongs to word k + 1.
    for (qsizetype k = 0; k < words; ++k) {
        const qint64 p = r.WordPositions[k];
        // With last starting at 0, positions must be at least 1 and strictly rising: 1, 3, 3 fails
        // at the third word. This also keeps p - 1 from going negative.
        if (p <= last) {
            err << path << ": word position " << p << " out of order\n";
            return 1;
        }
        last = p;
        const QString w = r.Words[p - 1];
        // A stored break is tested by itself, and for the rest the first character decides.
        if (w == Globals::FileBreak || !Globals::IsWord(w.left(1))) {
            err << path << ": word " << k + 1 << " is not a word: " << w << "\n";
            return 1;
        }
        const QString shown = r.EditedWords[p - 1];
        if (r.WordStatus[k]) {
            ++blanks;
            answers << w;
            // The blank was counted just before, so numbering starts at 1 in passage order: the
            // third blanked word must begin with "{3}_".
            if (!shown.startsWith(QStringLiteral("{%1}_").arg(blanks))) {
                err << path << ": blank " << blanks << " is shown as " << shown << "\n";
                return 1;
            }
        } else if (shown != w) {
            // A word that is not blanked has to be shown exactly as stored.
            err << path << ": word " << k + 1 << " is shown as " << shown << "\n";
            return 1;
        }
    }
    out << path << "\n  order " << r.Randomize << ", hint " << r.MissingWordDisplayOptions
        << ", extra " << r.DummyWordCount << ", items " << items << ", words " << words
        << ", blanks " << blanks << ", picture "
        << (picture.isNull() ? QStringLiteral("none")
                             : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()))
        << "\n  answers: " << answers.join(QStringLiteral(", ")) << "\n  shown: ";
    // Prints the passage as the player would show it, with each break as a new indented line.
    for (const QString &t : r.EditedWords)
        out << (t == Globals::FileBreak ? QStringLiteral("\n  ") : t);
    out << "\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The counts include the program's name. Build and check return 0 or 1, which leaves 2 for
    // wrong usage.
    if (args.size() == 4 && args[1] == QLatin1String("build"))
        return build(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("check"))
        return check(args[2]);
    err << "usage: vantoli-passagetool build <source.txt> <out.vtp> | check <file.vtp>\n";
    return 2;
}
