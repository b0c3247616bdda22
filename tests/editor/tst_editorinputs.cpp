// The editor's input rules without a window: line ends, the number fields,
// text files and pictures from files or drops.
#include "editor/editorinputs.h"
#include "platform/dialogs.h"

#include "files/fifowatch.h"
#include "support/filebytes.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Feeds the editor's input functions with text, files and drop data, and compares what comes back
// with tables of expected results. initTestCase() writes the shared picture files and a folder
// into m_dir once; the picture and drop rows refer to them by name, while the text rows write
// their own files. Qt encodes the ordinary pictures, and the helpers below build a PNG byte by
// byte, so a huge one needs no huge image in memory. A scripted dialog provider records the boxes
// shown, so the tests can tell a reported refusal from a silent one.
class TestEditorInputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lineEnds_data();
    void lineEnds();
    void digitFields_data();
    void digitFields();
    void textFiles_data();
    void textFiles();
    void pictureFiles_data();
    void pictureFiles();
    void drops_data();
    void drops();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

namespace {
// The result of save() is not looked at: a format that cannot be written leaves the bytes empty,
// which initTestCase() checks for the PNG and the JPEG before using them.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(colour);
    return image;
}

// Deflate's bits, first bit lowest; Huffman codes go in highest bit first.
class Bits {
public:
    // Puts the value above the bits still waiting, then moves out full bytes. Fewer than 8 bits
    // wait between calls, so up to 25 more fit the 32-bit store; value must have no bits beyond
    // count, or they would spoil what follows. Example: put(1, 1) and put(1, 2) leave binary 011
    // waiting, and code(0x30, 8) then completes the byte 0x63 with 3 bits left over.
    void put(quint32 value, int count)
    {
        m_acc |= value << m_count;
        m_count += count;
        for (; m_count >= 8; m_count -= 8, m_acc >>= 8)
            m_out.append(char(m_acc & 0xff));
    }
    void code(quint32 code, int length)
    {
        // Mirrors the code, because put() sends the lowest bit first: 0x30, binary 00110000, goes
        // in as 00001100, which is 0x0c.
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    }
    // Pads the last byte with zero bits. The waiting bits are not cleared, so this belongs after
    // the last put().
    QByteArray finish() { return m_count ? m_out + char(m_acc & 0xff) : m_out; }

private:
    QByteArray m_out;
    quint32 m_acc = 0;
    int m_count = 0;
};

// PNG and the zlib checksum store numbers highest byte first: 258 becomes 00 00 01 02. The
// explicit length keeps the zero bytes, at which a plain C string would end.
QByteArray bigEndian(quint32 v)
{
    const char bytes[] = {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff),
                          char(v & 0xff)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    // The checksum covers the type and the data but not the length in front, and that length
    // counts the data alone. IEND thus has length 0 and a checksum over its four letters.
    const QByteArray body = QByteArray(type) + data;
    quint32 crc = 0xffffffffu;
    for (const char ch : body) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1u) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return bigEndian(quint32(data.size())) + body + bigEndian(crc ^ 0xffffffffu);
}

// A real black greyscale PNG of any size, a few bytes per 258 pixels: its
// rows (a filter byte 0 and zero pixels) are one run of zeros, which deflate
// stores as one literal and then copies of the byte before.
QByteArray blackPng(quint32 width, quint32 height)
{
    // Each row has one filter byte more than its pixels: 300 x 200 gives 200 * 301 = 60,200 zeros.
    // Both sizes must be above 0, as the first zero is always written as a literal.
    const quint64 zeros = quint64(height) * (width + 1);
    Bits bits;
    bits.put(1, 1);     // the last block
    bits.put(1, 2);     // fixed codes
    bits.code(0x30, 8); // literal 0
    // One zero is already out, since a copy at distance 1 needs a byte before it. For 300 x 200,
    // 60,199 remain: 233 copies of 258 make 60,114, and the last 85 follow as literals. For 16000
    // x 16000 it is 992,310 copies of 13 bits each, about 1.6 MB on disk.
    quint64 left = zeros - 1;
    for (; left >= 258; left -= 258) {
        // In the fixed code, length 258 is a symbol of its own without extra bits, and so is
        // distance 1; nothing has to follow either code.
        bits.code(0xc5, 8); // length 258
        bits.code(0, 5);    // distance 1
    }
    for (; left > 0; --left)
        bits.code(0x30, 8);
    bits.code(0, 7); // end of block
    // Adler-32 without summing the bytes: zeros leave the low half at its starting value 1, and
    // the high half grows by 1 for each byte, modulo 65521. For 60,200 zeros the high half is
    // 60,200; for the 256,016,000 of the large picture it is 25,453.
    const quint32 adler = quint32((zeros % 65521) << 16) | 1u;
    const QByteArray zlib = QByteArray("\x78\x01", 2) + bits.finish() + bigEndian(adler);
    // After the two sizes come a bit depth of 8, colour type 0 (greyscale) and three zero fields,
    // the last meaning no interlacing. The row length used above holds only for this layout. The
    // given length of 5 keeps the zeros.
    const QByteArray header =
        bigEndian(width) + bigEndian(height) + QByteArray("\x08\x00\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib)
           + pngChunk("IEND", {});
}
} // namespace

// Returns an empty path when the file cannot be opened or is not written in full, which is what
// the callers check. An existing file of that name is replaced.
QString TestEditorInputs::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestEditorInputs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray png = encoded(solid(40, 10, qRgb(255, 0, 0)), "PNG");
    const QByteArray jpeg = encoded(solid(20, 30, qRgb(0, 0, 255)), "JPEG");
    QVERIFY(!png.isEmpty() && !jpeg.isEmpty());
    QVERIFY(!write("wide.png", png).isEmpty());
    QVERIFY(!write("tall.jpg", jpeg).isEmpty());
    QVERIFY(!write("really-a-jpeg.png", jpeg).isEmpty());
    QVERIFY(!write("text.png", "just some words\n").isEmpty());
    QVERIFY(!write("empty.jpg", "").isEmpty());
    // Starts as a true PNG but lacks its end, so a reader that goes by the first bytes alone would
    // take it.
    QVERIFY(!write("cut.png", png.left(png.size() / 3)).isEmpty());
    QVERIFY(!write("picture.bmp", encoded(solid(8, 8, qRgb(0, 255, 0)), "BMP")).isEmpty());
    QVERIFY(!write("notes.txt", "notes").isEmpty());
    // Its name ends like a text file's, so textFiles() can show that the ending is not enough.
    QVERIFY(QDir(m_dir.path()).mkdir("folder.txt"));
    // Just over the pixels a saved game's picture may claim.
    QImage huge(8200, 2100, QImage::Format_Grayscale8);
    // With one even grey the JPEG stays small despite its 17,220,000 pixels.
    huge.fill(128);
    QVERIFY(!write("huge.jpg", encoded(huge, "JPEG")).isEmpty());
    // Pictures past what Qt decodes whole (128 MB), small on disk: JPEG
    // streams whose frames claim the size, and a real black PNG.
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(90);
    const QByteArray greyJpeg = encoded(grey, "JPEG");
    const QByteArray colourJpeg = encoded(solid(16, 16, qRgb(200, 120, 20)), "JPEG");
    QVERIFY(!write("grey16000.jpg", jpegClaiming(greyJpeg, 16000, 16000)).isEmpty());
    QVERIFY(!write("colour16000.jpg", jpegClaiming(colourJpeg, 16000, 16000)).isEmpty());
    QVERIFY(!write("colour65000.jpg", jpegClaiming(colourJpeg, 65000, 65000)).isEmpty());
    QVERIFY(!write("black.png", blackPng(300, 200)).isEmpty());
    QVERIFY(!write("grey16000.png", blackPng(16000, 16000)).isEmpty());
}

void TestEditorInputs::lineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("forBuilder");
    QTest::addColumn<QString>("forTextArea");
    QTest::newRow("CR LF") << "a\r\nb\r\n\r\nc" << "a\rb\r\rc" << "a\nb\n\nc";
    QTest::newRow("LF") << "a\nb\n\nc" << "a\rb\r\rc" << "a\nb\n\nc";
    QTest::newRow("CR") << "a\rb\r\rc" << "a\rb\r\rc" << "a\nb\n\nc";
    // Only CR followed by LF is one line end. In "a\n\rb" the LF and the CR each count, giving an
    // empty line between a and b.
    QTest::newRow("mixed, LF CR is two") << "a\n\rb\r\nc\rd" << "a\r\rb\rc\rd" << "a\n\nb\nc\nd";
    // Here the two conversions differ: the builder gets CR for both separators, while the text
    // area keeps them.
    QTest::newRow("text area separators") << "a\u2029b\u2028c" << "a\rb\rc" << "a\u2029b\u2028c";
    QTest::newRow("ends with CR") << "end\r" << "end\r" << "end\n";
    QTest::newRow("tabs and no-break spaces stay") << "x\ty\u00A0z" << "x\ty\u00A0z" << "x\ty\u00A0z";
    QTest::newRow("empty") << "" << "" << "";
}

void TestEditorInputs::lineEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, forBuilder);
    QFETCH(QString, forTextArea);
    QCOMPARE(EditorInputs::toBuilderText(text), forBuilder);
    QCOMPARE(EditorInputs::toTextAreaText(text), forTextArea);
}

void TestEditorInputs::digitFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("nth"); // -1: Apply refuses
    QTest::addColumn<double>("extra");
    // An empty field is valid input but no number, so everyNth() gives nothing while extraWords()
    // gives 0. The next row differs: there 0 is a real value.
    QTest::newRow("empty") << "" << true << qint64(-1) << 0.0;
    QTest::newRow("0") << "0" << true << qint64(0) << 0.0;
    QTest::newRow("7") << "7" << true << qint64(7) << 7.0;
    QTest::newRow("leading zero") << "07" << true << qint64(7) << 7.0;
    QTest::newRow("99") << "99" << true << qint64(99) << 99.0;
    // For rows that are not accepted, nth and extra are not compared; they matter again if the
    // field's rule is widened.
    QTest::newRow("three digits") << "100" << false << qint64(100) << 100.0;
    QTest::newRow("minus") << "-1" << false << qint64(-1) << 0.0;
    QTest::newRow("letter") << "1a" << false << qint64(-1) << 0.0;
    QTest::newRow("space") << " 1" << false << qint64(1) << 1.0;
    QTest::newRow("Arabic-Indic digit") << "\u0663" << false << qint64(-1) << 0.0;
    QTest::newRow("full-width digit") << "\uFF13" << false << qint64(-1) << 0.0;
}

void TestEditorInputs::digitFields()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(qint64, nth);
    QFETCH(double, extra);
    QRegularExpressionValidator validator(QRegularExpression(QString::fromLatin1(EditorInputs::kDigitFieldPattern)));
    int pos = 0;
    // validate() takes its text by reference and may change it, so it works on a copy and the
    // length is taken from the original.
    QString t = text;
    QCOMPARE(validator.validate(t, pos) == QValidator::Acceptable && text.size() <= EditorInputs::kDigitFieldLength,
             accepted);
    // What gets through the field converts; the conversions are safe for the rest too.
    if (accepted) {
        const std::optional<qint64> n = EditorInputs::everyNth(text);
        // -1 stands for no value. It cannot hide a real result, because a minus sign does not get
        // through the field.
        QCOMPARE(n.value_or(-1), nth);
        QCOMPARE(EditorInputs::extraWords(text), extra);
    }
}

void TestEditorInputs::textFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // none: the file is not written
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << "crlf.txt" << QByteArray("one\r\ntwo\r\n\r\nthree") << true << "one\ntwo\n\nthree";
    QTest::newRow("CR") << "cr.txt" << QByteArray("one\rtwo") << true << "one\ntwo";
    QTest::newRow("LF") << "lf.text" << QByteArray("one\ntwo\n") << true << "one\ntwo\n";
    QTest::newRow("UTF-8 with byte-order mark")
        << "bom.txt" << QByteArray("\xEF\xBB\xBF" "B\xC3\xA4ren \xF0\x9F\x98\x80") << true << "Bären \U0001F600";
    // The lone byte E9 is not valid UTF-8 and becomes the replacement character; the file still
    // counts as read.
    QTest::newRow("not UTF-8 is read as UTF-8") << "latin1.txt" << QByteArray("caf\xE9") << true << "caf\uFFFD";
    QTest::newRow("empty file empties the area") << "empty.txt" << QByteArray("") << true << "";
    QTest::newRow("missing") << "missing.txt" << QByteArray() << false << "before";
    QTest::newRow("a folder") << "folder.txt" << QByteArray() << false << "before";
}

void TestEditorInputs::textFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(QString, text);
    QString path = m_dir.filePath(name);
    // A null array means no file is written, while QByteArray("") is empty but not null and makes
    // an empty file. Testing isEmpty() here would turn the empty file row into a missing file.
    if (!bytes.isNull())
        path = write(name, bytes);
    // The starting text shows what a failed read does to the area: it must still say "before",
    // whereas an empty file must clear it.
    QString area = QStringLiteral("before");
    QCOMPARE(EditorInputs::readTextFile(path, area) == EditorInputs::TextFile::Ok, readable);
    QCOMPARE(area, text);
}

void TestEditorInputs::pictureFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size"); // empty: no picture
    QTest::addColumn<bool>("tooLarge"); // said so in a box
    QTest::newRow("PNG") << "wide.png" << QSize(40, 10) << false;
    QTest::newRow("JPEG") << "tall.jpg" << QSize(20, 30) << false;
    QTest::newRow("the content decides, not the name") << "really-a-jpeg.png" << QSize(20, 30) << false;
    QTest::newRow("text named .png") << "text.png" << QSize() << false;
    QTest::newRow("empty file") << "empty.jpg" << QSize() << false;
    QTest::newRow("cut short") << "cut.png" << QSize() << false;
    QTest::newRow("neither PNG nor JPEG") << "picture.bmp" << QSize() << false;
    QTest::newRow("missing") << "missing.png" << QSize() << false;
    // 17,220,000 pixels: scaled to fit 16,777,216, keeping its shape.
    QTest::newRow("larger than a game keeps") << "huge.jpg" << QSize(8093, 2072) << false;
    // Proves the hand-built encoder: if this small one did not read, the refusal of the large one
    // below would say nothing about its size.
    QTest::newRow("a black PNG made by hand") << "black.png" << QSize(300, 200) << false;
    // Decoded at a quarter: at half the size it would pass Qt's 128 MB.
    QTest::newRow("16000 x 16000 JPEG, grey") << "grey16000.jpg" << QSize(4000, 4000) << false;
    // At 4 bytes a pixel, 8000 x 8000 would take 256,000,000 bytes, against the limit of
    // 134,217,728; 4000 x 4000 takes 64,000,000. Its 16,000,000 pixels are also below 16,777,216,
    // so no second scaling follows.
    QTest::newRow("16000 x 16000 JPEG, colour") << "colour16000.jpg" << QSize(4000, 4000) << false;
    // Past anything the decoders make, even scaled.
    QTest::newRow("65000 x 65000 JPEG") << "colour65000.jpg" << QSize() << true;
    // Even at one byte a pixel this is 256,000,000 bytes, and PNG has no decoding at reduced size
    // as JPEG has, so the same dimensions that work above are refused here.
    QTest::newRow("16000 x 16000 greyscale PNG") << "grey16000.png" << QSize() << true;
    // Opening a pipe would wait for a writer for ever.
    QTest::newRow("named pipe") << "pipe.png" << QSize() << false;
}

void TestEditorInputs::pictureFiles()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, tooLarge);
    std::unique_ptr<FifoWatch> pipe;
    // The pipe is made just for its row and before the read, and it stays alive until its count
    // has been checked.
    if (name == "pipe.png") {
        pipe = std::make_unique<FifoWatch>(m_dir.filePath(name));
        QVERIFY(pipe->valid());
    }
    // Made anew for each row and before the read, so the count of messages below belongs to this
    // picture alone.
    Dialogs::ScriptedProvider dialogs;
    const QImage picture = EditorInputs::readPicture(m_dir.filePath(name));
    QCOMPARE(picture.isNull(), size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(picture.size(), size);
    if (pipe)
        QCOMPARE(pipe->readersReleased(), 0);
    // Never dropped in silence: a picture too large to be used is said so.
    QCOMPARE(dialogs.messages.size(), tooLarge ? 1 : 0);
    if (tooLarge) {
        QCOMPARE(dialogs.messages[0].text,
                 QString("The picture \u201c%1\u201d is too large to be used.").arg(name));
        QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Caution);
        // The pictures refused for their size are square, so one number does for both places of
        // %1.
        const QString side = name.contains("65000") ? "65000" : "16000";
        QVERIFY(dialogs.messages[0].informative.contains(QString("%1 \u00d7 %1").arg(side)));
    }
}

void TestEditorInputs::drops_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("image"); // a picture in the drop; empty: none
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("a picture") << QStringList{} << QSize(3, 2) << true << QSize(3, 2);
    // Picture data in the drop wins over its files: the result is 3 x 2, not the 20 x 30 of
    // tall.jpg.
    QTest::newRow("a picture before files") << QStringList{"tall.jpg"} << QSize(3, 2) << true << QSize(3, 2);
    QTest::newRow("the first of several files") << QStringList{"tall.jpg", "wide.png"} << QSize() << true << QSize(20, 30);
    QTest::newRow("other files are passed over") << QStringList{"notes.txt", "wide.png"} << QSize() << true << QSize(40, 10);
    QTest::newRow("only other files") << QStringList{"notes.txt"} << QSize() << false << QSize();
    // Accepting is no promise of a picture: the drop is taken, yet the result is null because the
    // content is plain text.
    QTest::newRow("a picture file that does not read") << QStringList{"text.png"} << QSize() << true << QSize();
    QTest::newRow("nothing") << QStringList{} << QSize() << false << QSize();
    // Dropped pixels meet the same limit as files. The factor is the root of 16,777,216 /
    // 17,220,000, about 0.98706, which gives 8093.9 x 2072.8. Both are cut down, as 8094 x 2073
    // would be 16,778,862 pixels and again too many.
    QTest::newRow("a picture larger than a game keeps") << QStringList{} << QSize(8200, 2100) << true << QSize(8093, 2072);
    QTest::newRow("a file past what Qt decodes whole") << QStringList{"colour16000.jpg"} << QSize() << true << QSize(4000, 4000);
}

void TestEditorInputs::drops()
{
    QFETCH(QStringList, files);
    QFETCH(QSize, image);
    QFETCH(bool, accepted);
    QFETCH(QSize, picture);
    Dialogs::ScriptedProvider dialogs;
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls << QUrl::fromLocalFile(m_dir.filePath(f));
    // URLs and picture data are set only when the row has them, so the last of the small rows
    // offers a drop with no formats at all.
    if (!urls.isEmpty())
        mime.setUrls(urls);
    if (!image.isEmpty())
        mime.setImageData(solid(image.width(), image.height(), qRgb(1, 2, 3)));
    QCOMPARE(EditorInputs::dropAccepted(&mime), accepted);
    const QImage taken = EditorInputs::pictureFromDrop(&mime);
    QCOMPARE(taken.isNull(), picture.isEmpty());
    if (!picture.isEmpty())
        QCOMPARE(taken.size(), picture);
    // Holds for each row, so a dropped file that does not read is passed over without a box.
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestEditorInputs)
#include "tst_editorinputs.moc"
