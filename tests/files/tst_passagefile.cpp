// The model reset and the passage reader, against passage files built byte by byte.
#include "app/app.h"
#include "formats/picturecodec.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "reports/graphicwnd.h"
#include "support/fixtures.h"

#include "fifowatch.h"
#include "support/filebytes.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace Globals;

namespace {
// Writes passage files to a temporary folder, loads them through App::NewCloze and App::LoadCloze,
// and checks the global model, the recorded dialogs, the picture button and the picture window.
// Well-formed files come from passage(), broken ones are laid out by hand, and put() and load()
// take both to the reader. The model, the main window and its toolbar are shared by the tests, so
// init() has to bring them to a known state before each row. A refused load is expected to leave
// the model as the reset left it and the earlier picture in place.
const QString U16(16, QLatin1Char('_'));

// "The cat sat." / "A dog ran" with cat and dog as blanks, then two items that
// only look like breaks.
const QStringList kItems = {"The", " ", "cat", " ", "sat", ".", "^^", "A", " ", "dog", " ", "ran", "^^^", "a^^"};
// 1-based positions in kItems of the items that count as words: position 3 is kItems[2], "cat".
// Spaces, the full stop and the three break-like items have no entry.
const QList<int> kPositions = {1, 3, 5, 8, 10, 12};
// Runs parallel to kPositions. The 1s are the second and fifth entries, so positions 3 and 10,
// "cat" and "dog", are the blanks.
const QList<int> kFlags = {0, 1, 0, 0, 1, 0};

// Lays out a whole file: header, three 16-bit options, item count, word count, the items, the
// items as shown, one byte per flag, two bytes per position, then the picture. A picture without
// bytes can be stored in two ways, as a length of 0 or as no field at all; pictureField chooses
// between them.
QByteArray passage(int hint, const QByteArray &picture = {}, bool pictureField = false,
                   const QString &header = QStringLiteral("Vantoli v3 passage"))
{
    // The shown list must keep the length of kItems, because the file gives one count for both
    // lists. Indexes 2 and 9 are positions 3 and 10 less one.
    QStringList shown = kItems;
    shown[2] = "{1}" + U16;
    shown[9] = "{2}" + U16;
    Bytes b;
    // The 1 and the 2 come back as Randomize and DummyWordCount. The item count is unsigned and
    // the word count signed, so they have different upper limits.
    b.pstr(header).i16(1).i16(2).i16(hint).u16(int(kItems.size())).i16(int(kPositions.size()));
    b.pstrs(kItems).pstrs(shown);
    // The flags form one block before the positions; flag and position are not stored in pairs.
    for (int f : kFlags)
        b.u8(f);
    for (int p : kPositions)
        b.i16(p);
    // With pictureField set and no picture, this writes a length of 0 and nothing after it.
    if (pictureField || !picture.isEmpty())
        b.i32(picture.size()).raw(picture);
    return b.data();
}

// Big enough that most of its JPEG stream is scan data, which a cut damages
// without losing the picture.
QImage gradientPicture()
{
    QImage img(64, 48, QImage::Format_RGB32);
    // Red reaches 63 x 4 = 252 and green 47 x 5 = 235, so both stay within a byte; only the
    // product for blue has to be wrapped.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    return img;
}

// Serves both as the picture left over from an earlier passage and as the one stored in a file.
// Its width of 16 and its plain red are what later checks rely on.
QImage redPicture()
{
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
}
} // namespace

class TestPassageFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void resetClearsModelNotPictureOrClock();
    void handBuiltPassage_data();
    void handBuiltPassage();
    void picture_data();
    void picture();
    void header_data();
    void header();
    void unopenable_data();
    void unopenable();
    void damaged_data();
    void damaged();
    void cutAnywhere();
    void unsignedItemCount();
    void emptyPassageLoads();
    void pictureWindowShowsPicture();

private:
    // Rows that use the default name overwrite the same file, so a path is good only until the
    // next put().
    QString put(const QByteArray &bytes, const QString &name = QStringLiteral("p.vtp"))
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    // Resets first, because the checks for a refused file expect the values of the reset, such as
    // Randomize at 3, and not those of the previous passage.
    void load(const QString &path)
    {
        App::NewCloze();
        App::LoadCloze(path);
    }
    // A failed check in here leaves only this helper: the calling test runs on, though it is
    // already marked as failed.
    void verifyRefused()
    {
        // The lists are used from index 1, so an upper bound of 0 means an empty list.
        QCOMPARE(Words.upperBound(), 0);
        QCOMPARE(EditedWords.upperBound(), 0);
        QCOMPARE(WordStatus.upperBound(), 0);
        QCOMPARE(AnswerWords.upperBound(), 0);
        QCOMPARE(TotalWordCount, 0);
        QCOMPARE(RemovedWordCount, 0);
        QCOMPARE(SelectedWordCount, 0);
        QCOMPARE(Randomize, 3);
        QCOMPARE(MissingWordDisplayOptions, 0);
        QVERIFY(!ClozeLoaded);
    }

    // One folder for the whole run: files of earlier tests are still there, which is why
    // "missing.vtp" must not be written by any test.
    QTemporaryDir m_dir;
    // Held by pointer so that init() can destroy the old provider before it makes the new one.
    std::unique_ptr<Dialogs::ScriptedProvider> m_dialogs;
};

// Qt Test calls this before every test function and again before every data row.
void TestPassageFile::init()
{
    ResetAllForTesting();
    App::ClozeFile.clear();
    App::ClozeModified = false;
    // Assigning the new provider straight away would construct it first and destroy the old one
    // afterwards, and that destructor would then uninstall the new provider.
    m_dialogs.reset(); // its destructor uninstalls it
    m_dialogs = std::make_unique<Dialogs::ScriptedProvider>();
    GraphicWnd::closeIfOpen();
    QAction *button = MainWindow::instance()->Toolbar11->TBGraphic;
    // Disabled and with the "on" text is the starting point; tests that expect a change, or expect
    // none, set the opposite first.
    button->setEnabled(false);
    button->setText(App::kGraphicOn());
}

void TestPassageFile::resetClearsModelNotPictureOrClock()
{
    Fixtures::buildPassage("One two three four.", {2, 4}, 1, 2, 3);
    // From here on, the state is given values that differ from those after a reset, so that both a
    // cleared field and an untouched one show.
    IncorrectWordCount = 4;
    Clipart = redPicture();
    starttimer = true;
    ptime = 75;
    gtime = "1:15";
    ReportString = "kept";
    App::ClozeFile = "/tmp/x.vtp";
    App::ClozeModified = true;
    MainWindow *w = MainWindow::instance();
    w->AnswerLabel->setText("Correct word placement!");
    w->WordToMatch = std::make_shared<WordToMatchClass>();

    // The second round resets a model that is already empty, which must give the same result.
    for (int round = 0; round < 2; ++round) {
        App::NewCloze();
        QCOMPARE(TotalWordCount, 0);
        QCOMPARE(RemovedWordCount, 0);
        QCOMPARE(SelectedWordCount, 0);
        QCOMPARE(DummyWordCount, 0);
        QCOMPARE(Randomize, 3);
        QCOMPARE(MissingWordDisplayOptions, 0);
        QCOMPARE(IncorrectWordCount, 0);
        QCOMPARE(WordsToGoCount, 0);
        for (auto *list : {&Words, &EditedWords, &TaggedWords, &AnswerWords, &AnswerResults})
            QCOMPARE(list->upperBound(), 0);
        QCOMPARE(WordPositions.upperBound(), 0);
        QCOMPARE(WordStatus.upperBound(), 0);
        QCOMPARE(WordStatusSaved.upperBound(), 0);
        QVERIFY(App::ClozeFile.isEmpty());
        QVERIFY(!App::ClozeModified);
        QVERIFY(w->AnswerLabel->text().isEmpty());
        QVERIFY(!w->WordToMatch);
        // Not the reset's to touch.
        QVERIFY(!Clipart.isNull());
        QVERIFY(starttimer);
        QCOMPARE(ptime, 75);
        QCOMPARE(gtime, QString("1:15"));
        QCOMPARE(ReportString, QString("kept"));
        // Still true with no words left, so ClozeLoaded alone does not tell that the model holds a
        // passage.
        QVERIFY(ClozeLoaded);
    }
}

// The files of all rows hold the same items; only the hint differs, and with it the text expected
// for the two blanks.
void TestPassageFile::handBuiltPassage_data()
{
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("blank1");
    QTest::addColumn<QString>("blank2");
    // Hint 0 keeps the text of the shown list as it stands in the file.
    QTest::newRow("stored text") << 0 << "{1}" + U16 << "{2}" + U16;
    // Hint 1 puts the first letter of the answer after the number: "cat" gives "{1}c" and then the
    // 16 underscores.
    QTest::newRow("first letter") << 1 << "{1}c" + U16 << "{2}d" + U16;
    // Hint 2 draws one underscore per letter with spaces between, so the three letters of "cat"
    // give "_ _ _".
    QTest::newRow("letter count") << 2 << "{1}_ _ _" << "{2}_ _ _";
    // A hint that is not known leaves the blanks empty although the file has text for them. The
    // load itself still succeeds and keeps the 7.
    QTest::newRow("unknown style") << 7 << QString() << QString();
}

void TestPassageFile::handBuiltPassage()
{
    QFETCH(int, hint);
    QFETCH(QString, blank1);
    QFETCH(QString, blank2);
    // Set beforehand so that the zero and the empty report checked below must come from the load.
    IncorrectWordCount = 5; // from a previous game
    ReportString = "old report";
    load(put(passage(hint)));

    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(ClozeLoaded);
    QCOMPARE(Randomize, 1);
    QCOMPARE(DummyWordCount, 2);
    QCOMPARE(MissingWordDisplayOptions, hint);
    // Counts all items, spaces and breaks included. RemovedWordCount is 6 because it counts the
    // positions, not the two blanks.
    QCOMPARE(TotalWordCount, 14);
    QCOMPARE(RemovedWordCount, 6);

    QStringList words = kItems;
    // The break is turned into LineEnd in both lists, so edited starts as a copy taken after this
    // change.
    words[6] = LineEnd; // "^^" alone is a break; "^^^" and "a^^" are not
    QStringList edited = words;
    edited[2] = blank1;
    edited[9] = blank2;
    QCOMPARE(Words.upperBound(), 14);
    for (int i = 1; i <= 14; ++i) {
        QCOMPARE(Words[i], words[i - 1]);
        QCOMPARE(EditedWords[i], edited[i - 1]);
    }
    const QStringList tagged = {"The", "cat", "sat", "A", "dog", "ran"};
    for (int k = 1; k <= 6; ++k) {
        // TaggedWords is looked up through the positions: entry 2 has position 3, which is "cat"
        // in Words.
        QCOMPARE(TaggedWords[k], tagged[k - 1]);
        QCOMPARE(WordPositions[k], qint64(kPositions[k - 1]));
        QCOMPARE(WordStatus[k], kFlags[k - 1] == 1);
        QCOMPARE(WordStatusSaved[k], kFlags[k - 1] == 1);
    }
    // The flagged words become the answers in the order of their positions, each with an empty
    // result, and all of them are still to be placed.
    QCOMPARE(SelectedWordCount, 2);
    QCOMPARE(AnswerWords.upperBound(), 2);
    QCOMPARE(AnswerWords[1], QString("cat"));
    QCOMPARE(AnswerWords[2], QString("dog"));
    QCOMPARE(AnswerResults.upperBound(), 2);
    QVERIFY(AnswerResults[1].isEmpty());
    QCOMPARE(WordsToGoCount, 2);
    QCOMPARE(IncorrectWordCount, 0);
    QVERIFY(ReportString.isEmpty());
    // The load was given a path but does not store it in ClozeFile.
    QVERIFY(App::ClozeFile.isEmpty());
    QVERIFY(!App::ClozeModified);
}

// The button depends on whether the file holds picture bytes, Clipart on whether they can be
// decoded. Bytes that are not a usable JPEG therefore enable the button and leave Clipart null.
void TestPassageFile::picture_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("field");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("decoded");
    const QByteArray jpeg = PictureCodec::toJpeg(redPicture());
    QTest::newRow("jpeg") << jpeg << true << true << true;
    const QByteArray big = PictureCodec::toJpeg(gradientPicture());
    // Three quarters of the stream keep the header and part of the scan data, enough for a decoded
    // picture.
    QTest::newRow("cut jpeg is still a picture") << big.left(big.size() * 3 / 4) << true << true << true;
    // The length is 8 signature bytes and 13 of text, 21 in all.
    QTest::newRow("not jpeg") << QByteArray("\x89PNG\r\n\x1a\nnot a picture", 21) << true << true << false;
    // A header's claim is checked before anything is decoded: at most 4096 x 4096 pixels.
    QTest::newRow("claims 5600 x 5600") << jpegClaiming(jpeg, 5600, 5600) << true << true << false;
    // 4097 x 4096 is 16,781,312 pixels, 4,096 more than the bound allows.
    QTest::newRow("claims one column more than the bound")
        << jpegClaiming(jpeg, 4097, 4096) << true << true << false;
    QTest::newRow("length 0") << QByteArray() << true << false << false;
    QTest::newRow("no picture field") << QByteArray() << false << false << false;
}

void TestPassageFile::picture()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, field);
    QFETCH(bool, enabled);
    QFETCH(bool, decoded);
    // Four pixels wide, so the width check below can tell it from a newly decoded picture, and a
    // null Clipart shows that it was dropped.
    Clipart = QImage(4, 4, QImage::Format_RGB32); // the previous passage's
    // Opened before the load, which has to take the old picture's window off the screen.
    GraphicWnd::instance()->show();
    QAction *button = MainWindow::instance()->Toolbar11->TBGraphic;
    // The load sets the "on" text when there are picture bytes. Without them the text stays as set
    // here.
    button->setText(App::kGraphicOff());

    load(put(passage(0, picture, field)));
    QVERIFY(ClozeLoaded);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->text(), enabled ? App::kGraphicOn() : App::kGraphicOff());
    QCOMPARE(!Clipart.isNull(), decoded);
    // 16 is the width of the smaller test picture.
    if (decoded)
        QVERIFY(Clipart.width() >= 16);
    QVERIFY(!GraphicWnd::isOpenAndVisible());
}

// The name and version may stand anywhere in the header and in any letter case. "Vantoli v31"
// passes because it contains "Vantoli v3", while "Vantoli v 3" does not.
void TestPassageFile::header_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exact") << "Vantoli v3" << true;
    QTest::newRow("between words") << "Made with Vantoli v3 for class 4" << true;
    QTest::newRow("version 31") << "Vantoli v31" << true;
    QTest::newRow("letter case") << "VANTOLI V3" << true;
    QTest::newRow("version 2") << "Vantoli v2" << false;
    QTest::newRow("space before version") << "Vantoli v 3" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPassageFile::header()
{
    QFETCH(QString, header);
    QFETCH(bool, accepted);
    Clipart = redPicture();
    QAction *button = MainWindow::instance()->Toolbar11->TBGraphic;
    // init() disabled the button, so finding it enabled after a refusal shows that the load left
    // it alone.
    button->setEnabled(true);
    load(put(passage(0, {}, false, header)));
    if (accepted) {
        QVERIFY(m_dialogs->messages.isEmpty());
        QVERIFY(ClozeLoaded);
        QCOMPARE(TotalWordCount, 14);
        return;
    }
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, QString("This file is not a Vantoli file"));
    QCOMPARE(m_dialogs->messages[0].icon, Dialogs::Icon::Stop);
    QCOMPARE(m_dialogs->messages[0].buttons, QList<Dialogs::Button>{Dialogs::Button::OK});
    verifyRefused();
    // The previous picture and its button stay until a passage is read.
    QVERIFY(!Clipart.isNull());
    QVERIFY(button->isEnabled());
}

void TestPassageFile::unopenable_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("unreadable") << "unreadable";
    // Opening a pipe would wait for a writer: the reader takes regular files only.
    QTest::newRow("named pipe") << "fifo";
}

void TestPassageFile::unopenable()
{
    QFETCH(QString, which);
    QString path = m_dir.filePath("missing.vtp");
    // Declared outside the branches so that the watch is still there while the load runs.
    std::unique_ptr<FifoWatch> fifo;
    if (which == "fifo") {
        path = m_dir.filePath("pipe.vtp");
        fifo = std::make_unique<FifoWatch>(path);
        QVERIFY(fifo->valid());
    } else if (which == "folder") {
        path = m_dir.filePath("folder.vtp");
        QDir().mkpath(path);
    } else if (which == "unreadable") {
        path = put(passage(0), "locked.vtp");
        // Without the read permission the open fails for an ordinary user. An administrator can
        // read the file anyway, which the probe finds out.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("running as a user who reads any file");
    }
    Clipart = redPicture();
    load(path);
    // No reader had to be released, so the load did not get stuck on the pipe.
    if (fifo)
        QCOMPARE(fifo->readersReleased(), 0);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, QString("There was a problem opening the Cloze Passage."));
    QCOMPARE(m_dialogs->messages[0].icon, Dialogs::Icon::Stop);
    verifyRefused();
    QVERIFY(!Clipart.isNull());
}

void TestPassageFile::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Starts a file with all options 0, t items and w words; each row then adds too little or
    // something out of range.
    auto head = [](int t, int w) {
        Bytes b;
        b.pstr("Vantoli v3").i16(0).i16(0).i16(0).u16(t).i16(w);
        return b;
    };
    // The length byte promises 200 bytes and 10 follow.
    QTest::newRow("header longer than the file") << Bytes().u8(200).raw("Vantoli v3").data();
    QTest::newRow("options cut") << Bytes().pstr("Vantoli v3").i16(0).data();
    QTest::newRow("item count past the end") << head(65535, 0).data();
    QTest::newRow("item longer than the file") << head(1, 0).u8(255).raw("abc").data();
    QTest::newRow("shown items missing") << head(2, 0).pstrs({"a", "b"}).data();
    // Read 64 KiB at a time: the file ends in a later piece.
    QTest::newRow("cut after 64 KiB of items") << head(40000, 0).pstrs(QStringList(50000, "word")).data();
    QTest::newRow("negative word count") << head(1, -1).pstr("a").pstr("a").data();
    QTest::newRow("word count past the end") << head(1, 30000).pstr("a").pstr("a").u8(0).i16(1).data();
    QTest::newRow("position 0") << head(1, 1).pstr("a").pstr("a").u8(1).i16(0).data();
    // With one item the only valid position is 1; both 0 and 2 are refused.
    QTest::newRow("position past the items") << head(1, 1).pstr("a").pstr("a").u8(1).i16(2).data();
    // Stored as 0x8000, this is out of range whether it is read as -32768 or as 32768.
    QTest::newRow("position with top bit") << head(1, 1).pstr("a").pstr("a").u8(1).i16(-32768).data();
    // Two bytes of a four-byte length. A file may end right after the positions, but not inside
    // this field.
    QTest::newRow("picture length cut") << head(1, 1).pstr("a").pstr("a").u8(0).i16(1).u8(0).u8(0).data();
    QTest::newRow("negative picture length") << head(1, 1).pstr("a").pstr("a").u8(0).i16(1).i32(-5).raw("xxxxx").data();
    QTest::newRow("huge picture length") << head(1, 1).pstr("a").pstr("a").u8(0).i16(1).i32(0x7fffffff).raw("xx").data();
}

// All this damage gives one and the same message. Clipart survives even damage in the last field,
// so it may be replaced only once the whole file has been read.
void TestPassageFile::damaged()
{
    QFETCH(QByteArray, bytes);
    Clipart = redPicture();
    load(put(bytes));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, App::kMsg7());
    verifyRefused();
    QVERIFY(!Clipart.isNull());
}

void TestPassageFile::cutAnywhere()
{
    // Every cut of a passage with a picture is refused, except the one right
    // after the word positions, which is a passage without a picture.
    const QByteArray jpeg = PictureCodec::toJpeg(redPicture());
    const QByteArray whole = passage(1, jpeg);
    const int withoutPicture = passage(1).size();
    const QString path = m_dir.filePath("cut.vtp");
    // Stops short of the full size, since the whole file is valid.
    for (int n = 0; n < whole.size(); ++n) {
        // The provider lives through the loop, so messages of the previous cut would be counted
        // again.
        m_dialogs->messages.clear();
        writeFile(path, whole.left(n));
        load(path);
        if (n == withoutPicture) {
            QVERIFY2(ClozeLoaded, qPrintable(QString::number(n)));
            continue;
        }
        QVERIFY2(m_dialogs->messages.size() == 1, qPrintable(QString::number(n)));
        // The cut just after the valid one finds ClozeLoaded true, and the reset does not clear
        // it, so the refused load itself must.
        QVERIFY2(!ClozeLoaded && Words.upperBound() == 0, qPrintable(QString::number(n)));
    }
}

// Read as signed, 40000 would be -25536. The one position is 32767, the highest a signed 16-bit
// field can hold.
void TestPassageFile::unsignedItemCount()
{
    // 40000 items: above the signed range, read unsigned.
    Bytes b;
    b.pstr("Vantoli v3").i16(0).i16(0).i16(0).u16(40000).i16(1);
    // Once for the items and once for the shown items.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 40000; ++i)
            b.pstr(i == 39999 ? "end" : "x");
    b.u8(1).i16(32767);
    load(put(b.data()));
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(TotalWordCount, 40000);
    QCOMPARE(Words.upperBound(), 40000);
    QCOMPARE(TaggedWords[1], QString("x"));
    QCOMPARE(Words[40000], QString("end"));
}

// Counts of 0 are valid: the file ends after the fixed fields and loads without a message.
void TestPassageFile::emptyPassageLoads()
{
    load(put(Bytes().pstr("Vantoli v3").i16(0).i16(0).i16(0).u16(0).i16(0).data()));
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(ClozeLoaded);
    QCOMPARE(Words.upperBound(), 0);
    QCOMPARE(WordsToGoCount, 0);
    QCOMPARE(SelectedWordCount, 0);
}

void TestPassageFile::pictureWindowShowsPicture()
{
    load(put(passage(0, PictureCodec::toJpeg(redPicture()))));
    GraphicWnd *w = GraphicWnd::instance();
    QVERIFY(!w->isVisible()); // created hidden; the toolbar button shows it
    QCOMPARE(w->windowTitle(), QString("Cloze Image"));
    // Twice as wide as high, unlike the 4:3 picture, so only stretching it both ways covers the
    // far corner.
    w->resize(80, 40);
    const QImage shot = w->grab().toImage();
    // Scaled over the whole window, not drawn at its own 16 x 12.
    for (const QPoint p : {QPoint(2, 2), QPoint(40, 20), QPoint(77, 37)}) {
        const QColor c = shot.pixelColor(p);
        // The limits leave room for the small colour changes JPEG makes.
        QVERIFY2(c.red() > 200 && c.green() < 60, qPrintable(c.name()));
    }
    w->show();
    w->close();
    QVERIFY(!GraphicWnd::exists() || !GraphicWnd::isOpenAndVisible());
}

QTEST_MAIN(TestPassageFile)
#include "tst_passagefile.moc"
