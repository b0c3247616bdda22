// The passage writer against the reader, and against the files that exist:
// the tests' own passages, the shipped examples and the fuzz corpus.
#include "formats/binarystream.h"
#include "formats/gameformat.h"
#include "formats/passageformat.h"
#include "formats/picturecodec.h"
#include "support/filebytes.h"
#include "support/fixtures.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QtTest>

// Checks that writing and reading a passage are exact inverses. Records built here are written to
// memory, read back and written again; stored files go the other way, read first and then compared
// with what the writer makes of them. Both directions go through written() and readBytes(), which
// need no file on disk. Files laid out by hand add a check that does not depend on the reader,
// since a mistake shared by reader and writer would pass a round trip. The metatype lets a record
// be a column of test data.
Q_DECLARE_METATYPE(PassageRecord)

namespace {
// The line drawn for a blank after its number, as in "{1}" and 16 underscores.
const QString U16(16, QLatin1Char('_'));

// "The cat sat." / "A dog" with cat and dog as blanks, shown in the given form.
PassageRecord smallPassage(int hint, const QString &blank1, const QString &blank2)
{
    PassageRecord r;
    r.Randomize = 1;
    r.DummyWordCount = 2;
    r.MissingWordDisplayOptions = hint;
    r.Words = {"The", " ", "cat", " ", "sat", ".", "^^", "A", " ", "dog"};
    r.EditedWords = r.Words;
    r.EditedWords[2] = blank1;
    r.EditedWords[9] = blank2;
    r.WordStatus = {false, true, false, false, true};
    r.WordPositions = {1, 3, 5, 8, 10};
    return r;
}

// As many items as the format holds; words (each a blank) only where a
// signed 16-bit position reaches.
PassageRecord largestPassage()
{
    PassageRecord r;
    for (int i = 1; i <= 65535; ++i) {
        const bool word = i % 2 == 1 && i <= 32767;
        r.Words << (word ? QStringLiteral("w%1").arg(i) : QStringLiteral(" "));
        // Takes the blank's number from the positions gathered so far, so it must come before the
        // append below: the first word gets {1}.
        r.EditedWords << (word ? QStringLiteral("{%1}").arg(r.WordPositions.size() + 1) + U16 : r.Words.last());
        if (word) {
            r.WordStatus << true;
            r.WordPositions << i;
        }
    }
    return r;
}

// An empty array stands for a refusal. It can't be mistaken for a file, as even an empty passage
// has a header and its counts.
QByteArray written(const PassageRecord &r, const QString &header)
{
    BinaryWriter out;
    return PassageFormat::write(r, header, out) ? out.data() : QByteArray();
}

// Takes the bytes by value because QBuffer works on an array it can change, which has to outlive
// the read. The header is handed back only if a pointer is given.
PassageFormat::Result readBytes(QByteArray bytes, PassageRecord &out, QString *header = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PassageFormat::read(&buffer, QStringLiteral("3"), out, header);
}

QImage picture()
{
    // The factors keep the colours within a byte: 39 x 6 = 234 and 29 x 8 = 232.
    QImage img(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            img.setPixel(x, y, qRgb(x * 6, y * 8, 90));
    return img;
}
} // namespace

class TestPassageFormat : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void fixtureFilesByteForByte_data();
    void fixtureFilesByteForByte();
    void storedFilesRewrittenByteForByte_data();
    void storedFilesRewrittenByteForByte();
};

// The rows sit at the limits the format still takes. Each must come back unchanged, so nothing is
// tidied up at this level.
void TestPassageFormat::roundTrip_data()
{
    QTest::addColumn<PassageRecord>("record");
    QTest::addColumn<QString>("header");
    QTest::newRow("hint 0, no picture") << smallPassage(0, "{1}" + U16, "{2}" + U16) << "Vantoli v3";
    QTest::newRow("hint 1") << smallPassage(1, "{1}c" + U16, "{2}d" + U16) << "Vantoli v3";
    QTest::newRow("hint 2") << smallPassage(2, "{1}_ _ _", "{2}_ _ _") << "Vantoli v3";
    // Takes the options to both ends of the signed 16-bit range and uses a hint with no known
    // meaning, which is kept and not replaced.
    QTest::newRow("unknown hint, negative options")
        << [] {
               PassageRecord r = smallPassage(-7, "{1}", "{2}");
               r.Randomize = -32768;
               r.DummyWordCount = 32767;
               return r;
           }()
        << "Vantoli v3";
    // The 11 characters of "Vantoli v3 " and 244 more make 255, the longest text a single length
    // byte can describe.
    QTest::newRow("picture, long header")
        << [] {
               PassageRecord r = smallPassage(0, "{1}" + U16, "{2}" + U16);
               r.Picture = PictureCodec::toJpeg(picture());
               return r;
           }()
        << "Vantoli v3 " + QString(244, QLatin1Char('h'));
    // "^^" stays two characters here and "\n" stays a line end: neither is turned into the other,
    // or the lists would differ after reading.
    QTest::newRow("breaks and near-breaks")
        << [] {
               PassageRecord r;
               r.Words = {"^^", "^^^", "a^^", "\n", "\r", "word"};
               r.EditedWords = r.Words;
               r.WordStatus = {false, false};
               r.WordPositions = {3, 6};
               return r;
           }()
        << "Vantoli v3";
    // The limit counts UTF-8 bytes, so 85 euro signs already fill an item.
    QTest::newRow("255-byte items, accents")
        << [] {
               PassageRecord r;
               r.Words = {QString(85, QChar(0x20AC)), QString::fromUtf8("Été")}; // 85 x 3 bytes
               r.EditedWords = {"{1}" + U16, QString::fromUtf8("Été")};
               r.WordStatus = {true, false};
               r.WordPositions = {1, 2};
               return r;
           }()
        << "Vantoli v3";
    // No items, no words and no picture.
    QTest::newRow("empty") << PassageRecord() << "Vantoli v3";
    QTest::newRow("largest") << largestPassage() << "Vantoli v3";
}

void TestPassageFormat::roundTrip()
{
    QFETCH(PassageRecord, record);
    QFETCH(QString, header);
    const QByteArray bytes = written(record, header);
    // Catches a refusal here, before the reader is given an empty array.
    QVERIFY(!bytes.isEmpty());
    PassageRecord back;
    QString headerBack;
    QCOMPARE(readBytes(bytes, back, &headerBack), PassageFormat::Result::Ok);
    QCOMPARE(headerBack, header);
    QCOMPARE(back.Words, record.Words);
    QCOMPARE(back.EditedWords, record.EditedWords);
    QCOMPARE(back.WordStatus, record.WordStatus);
    QCOMPARE(back.WordPositions, record.WordPositions);
    QCOMPARE(back.Picture, record.Picture);
    // Also covers the three options, which have no comparison of their own above. The single
    // comparisons are there to name the field that differs.
    QVERIFY(back == record);
    // Written again, the same bytes.
    QCOMPARE(written(back, headerBack), bytes);
}

// Each row breaks one rule and keeps the others, so a refusal can have only one cause.
void TestPassageFormat::refused_data()
{
    QTest::addColumn<PassageRecord>("record");
    QTest::addColumn<QString>("header");
    const PassageRecord ok = smallPassage(0, "{1}" + U16, "{2}" + U16);
    // Changes a copy, so every row starts from the same valid record.
    auto with = [&ok](auto change) {
        PassageRecord r = ok;
        change(r);
        return r;
    };
    // 10 characters and 246 more make 256, one too many for the length byte.
    QTest::newRow("header of 256 bytes") << ok << "Vantoli v3" + QString(246, QLatin1Char('x'));
    QTest::newRow("item of 256 bytes") << with([](PassageRecord &r) { r.Words[0] = QString(256, 'x'); })
                                       << "Vantoli v3";
    // 86 characters of 3 bytes each are 258 bytes; counting characters would let this through.
    QTest::newRow("shown item of 256 bytes, in characters fewer")
        << with([](PassageRecord &r) { r.EditedWords[1] = QString(86, QChar(0x20AC)); }) << "Vantoli v3";
    // Both lists grow together, otherwise their unequal lengths would be a second reason to
    // refuse.
    QTest::newRow("65536 items") << with([](PassageRecord &r) {
        while (r.Words.size() < 65536) {
            r.Words << " ";
            r.EditedWords << " ";
        }
    }) << "Vantoli v3";
    // One word more than a signed 16-bit count can hold, though the number of items is still fine.
    QTest::newRow("32768 words") << [] {
        PassageRecord r;
        for (int i = 1; i <= 32768; ++i) {
            r.Words << "w";
            r.EditedWords << "w";
            r.WordStatus << false;
            // Holds the last position at 32767, so that the count is the only thing wrong.
            r.WordPositions << qMin(i, 32767);
        }
        return r;
    }() << "Vantoli v3";
    QTest::newRow("position 0") << with([](PassageRecord &r) { r.WordPositions[0] = 0; }) << "Vantoli v3";
    // The record has 10 items, so 11 is the first position past the end.
    QTest::newRow("position past the items") << with([](PassageRecord &r) { r.WordPositions[4] = 11; })
                                             << "Vantoli v3";
    // 40000 would fit an unsigned field, but the options are signed and end at 32767.
    QTest::newRow("option outside 16 bits") << with([](PassageRecord &r) { r.DummyWordCount = 40000; })
                                            << "Vantoli v3";
    // Nine shown items against ten items. The file has one count for both lists and could not
    // express this.
    QTest::newRow("fewer shown items") << with([](PassageRecord &r) { r.EditedWords.removeLast(); })
                                       << "Vantoli v3";
    // Four statuses against five positions, which also share one count.
    QTest::newRow("fewer statuses") << with([](PassageRecord &r) { r.WordStatus.removeLast(); })
                                    << "Vantoli v3";
}

void TestPassageFormat::refused()
{
    QFETCH(PassageRecord, record);
    QFETCH(QString, header);
    BinaryWriter out;
    QVERIFY(!PassageFormat::write(record, header, out));
    // The failure is kept in the writer too, so a caller that looks only at ok() sees it.
    QVERIFY(!out.ok());
}

// The passage files the landed tests write, as their own writers laid them
// out byte by byte.
void TestPassageFormat::fixtureFilesByteForByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("blanks");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("road: the cat sat on the mat")
        << "The cat sat on the mat." << QList<int>{2, 6} << "Made with Vantoli v3"
        << Bytes()
               .pstr("Made with Vantoli v3").i16(0).i16(0).i16(0).u16(12).i16(6)
               .pstrs({"The", " ", "cat", " ", "sat", " ", "on", " ", "the", " ", "mat", "."})
               .pstrs({"The", " ", "{1}" + U16, " ", "sat", " ", "on", " ", "the", " ", "{2}" + U16, "."})
               .u8(0).u8(1).u8(0).u8(0).u8(0).u8(1)
               .i16(1).i16(3).i16(5).i16(7).i16(9).i16(11)
               .data();
    QTest::newRow("launch: a duck swam")
        << "A duck swam to the far bank." << QList<int>{2, 7} << "Vantoli v3"
        << Bytes()
               .pstr("Vantoli v3").i16(0).i16(0).i16(0).u16(14).i16(7)
               .pstrs({"A", " ", "duck", " ", "swam", " ", "to", " ", "the", " ", "far", " ", "bank", "."})
               .pstrs({"A", " ", "{1}" + U16, " ", "swam", " ", "to", " ", "the", " ", "far", " ",
                       "{2}" + U16, "."})
               .u8(0).u8(1).u8(0).u8(0).u8(0).u8(0).u8(1)
               .i16(1).i16(3).i16(5).i16(7).i16(9).i16(11).i16(13)
               .data();
    // The line end in the text is an item of its own, so "You" is the second word but the fourth
    // item.
    QTest::newRow("a paragraph break is stored as ^^")
        << "Hi.\nYou" << QList<int>{2} << "Vantoli v3"
        << Bytes()
               .pstr("Vantoli v3").i16(0).i16(0).i16(0).u16(4).i16(2)
               .pstrs({"Hi", ".", "^^", "You"})
               .pstrs({"Hi", ".", "^^", "{1}" + U16})
               .u8(0).u8(1)
               .i16(1).i16(4)
               .data();
}

void TestPassageFormat::fixtureFilesByteForByte()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, blanks);
    QFETCH(QString, header);
    QFETCH(QByteArray, expected);
    // Fills the global model, which writePassageFile then saves. The three zeros are the options
    // that follow the header in the expected bytes.
    Fixtures::buildPassage(text, blanks, 0, 0, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.vtp"));
    QVERIFY(Fixtures::writePassageFile(path, header));
    QCOMPARE(readFile(path), expected);
}

// Every shipped example passage and every seed of the fuzz corpus, read and
// written again, is the same file.
void TestPassageFormat::storedFilesRewrittenByteForByte_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("game");
    int passages = 0;
    QDirIterator examples(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files"), {"*.vtp"}, QDir::Files);
    while (examples.hasNext()) {
        const QString path = examples.next();
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path << false;
        ++passages;
    }
    // A wrong or empty folder would give no rows and so no failure. The corpus folders have no
    // such check.
    QVERIFY(passages > 0);
    for (const char *kind : {"passage", "game"}) {
        QDirIterator seeds(QStringLiteral(VANTOLI_SOURCE_DIR "/fuzz/corpus/") + kind, QDir::Files);
        while (seeds.hasNext()) {
            const QString path = seeds.next();
            // The folder name goes into the row name, which keeps equal file names in the two
            // folders apart. It also decides which format reads the file.
            QTest::newRow(qPrintable(QStringLiteral("corpus %1/%2").arg(kind, QFileInfo(path).fileName())))
                << path << (QByteArray(kind) == "game");
        }
    }
}

void TestPassageFormat::storedFilesRewrittenByteForByte()
{
    QFETCH(QString, path);
    QFETCH(bool, game);
    const QByteArray bytes = readFile(path);
    // An unreadable file must not count as a match.
    QVERIFY(!bytes.isEmpty());
    if (game) {
        // The buffer gets its own copy, and bytes stays as the reference for the comparison.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        GameData data;
        QVERIFY(GameFormat::read(&buffer, data));
        QByteArray again;
        QVERIFY(GameFormat::write(data, again));
        QCOMPARE(again, bytes);
        return;
    }
    PassageRecord record;
    QString header;
    QCOMPARE(readBytes(bytes, record, &header), PassageFormat::Result::Ok);
    // The header has to be the one just read, as the writer takes it separately from the record.
    QCOMPARE(written(record, header), bytes);
}

QTEST_MAIN(TestPassageFormat)
#include "tst_passageformat.moc"
