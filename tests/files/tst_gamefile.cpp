// The saved-game writer and reader.
#include "app/app.h"
#include "formats/picturecodec.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "reports/graphicwnd.h"
#include "support/fixtures.h"

#include "fifowatch.h"
#include "filesizelimit.h"
#include "support/filebytes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace Globals;

namespace {
// Stands for the missing letters of a blank: in the saved items "cat" becomes "{1}c" followed by
// these 16 underscores.
const QString U16(16, QLatin1Char('_'));
// Differs on purpose from what joining the edited items would give, which has "{1}c" and its
// underscores where this has "cat". A reader that rebuilt the passage from the items, and not from
// the text field, would fail roundTrip().
const QString kText = QStringLiteral("The cat.\nA dog{2}d") + U16;

// A picture whose JPEG is larger than a file's write buffer (16 KiB).
QImage noisyPicture()
{
    QImage img(160, 160, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, random.generate() | 0xff000000u);
    }
    return img;
}

QImage picture()
{
    QImage img(24, 16, QImage::Format_RGB32);
    img.fill(QColor(20, 120, 200));
    return img;
}

// Replaces the whole word list. A row with fewer than three strings gets empty cells, because
// value() returns an empty string past the end of the list. The table owns the new items and
// deletes them when their rows go.
void setRows(const QList<QStringList> &rows)
{
    QTableWidget *list = MainWindow::instance()->WordListBox;
    list->setRowCount(0);
    for (const QStringList &cells : rows) {
        const int r = list->rowCount();
        list->insertRow(r);
        for (int c = 0; c < 3; ++c)
            list->setItem(r, c, new QTableWidgetItem(cells.value(c)));
    }
}

// Reads the list back in the shape setRows() takes, so the two can be compared directly. A cell
// without an item counts as an empty string.
QList<QStringList> rows()
{
    QList<QStringList> out;
    QTableWidget *list = MainWindow::instance()->WordListBox;
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << (list->item(r, c) ? list->item(r, c)->text() : QString());
        out << cells;
    }
    return out;
}

// "The cat." / "A dog" with cat and dog as blanks under hint style 1; cat was
// placed at the first try after one wrong word on dog.
void knownGame()
{
    Fixtures::buildPassage("The cat.\nA dog", {2, 4}, 2, 1, 1);
    // Only the current status of the filled blank changes. The file must still hold it as a blank,
    // so knownGameBytes() expects 1 for word 2.
    WordStatus.set(2, false);
    AnswerResults.set(1, App::kMsgCorrect());
    // Blank 1 holds the success message, while blank 2 holds its wrong tries, each followed by a
    // comma and a space.
    AnswerResults.set(2, "bird, ");
    IncorrectWordCount = 1;
    WordsToGoCount = 1;
    setRows({{"dog", "4", "25"}, {"bird", "", "75"}});
    MainWindow::instance()->ClozePassageEditField->setPlainText(kText);
    // Set last, so that a test can tell a successful save, which clears the flag, from a refused
    // one, which must leave it set.
    App::ClozeModified = true;
}

// Spells out the expected file field by field, independently of the writer, so a change of layout
// cannot pass unnoticed. The order is picture, three options, item count, word count, items,
// edited items, statuses, positions, wrong tries, blanks left, answers, word-list rows and passage
// text. An empty jpeg means a game without a picture.
QByteArray knownGameBytes(const QByteArray &jpeg = {})
{
    Bytes b;
    // The first four bytes are either the marker 99, with no picture bytes after it, or the length
    // of the JPEG that follows.
    if (jpeg.isEmpty())
        b.i32(99);
    else
        b.i32(jpeg.size()).raw(jpeg);
    // Three options, then 8 items and 4 words. Spaces, punctuation and line ends count as items
    // but not as words.
    b.i16(2).i16(1).i16(1).i16(8).i16(4);
    // A line end is written as the two characters "^^", and both item lists have the same number
    // of entries.
    b.pstrs({"The", " ", "cat", ".", "^^", "A", " ", "dog"});
    b.pstrs({"The", " ", "{1}c" + U16, ".", "^^", "A", " ", "{2}d" + U16});
    // One byte for each of the four words The, cat, A and dog: 1 marks a blank.
    b.u8(0).u8(1).u8(0).u8(1);
    // Positions of the words in the item list, counted from 1: The is item 1, cat 3, A 6 and dog
    // 8.
    b.i16(1).i16(3).i16(6).i16(8);
    // One wrong try, one blank still to fill, and two answer records, each a word and its result.
    b.i16(1).i16(1).i16(2);
    b.pstrs({"cat", "Correct word placement!", "dog", "bird, "});
    b.i16(2).pstrs({"dog", "4", "25", "bird", "", "75"});
    // The length counts UTF-8 bytes, not characters. Nothing follows the text, which cutAnywhere()
    // relies on.
    b.i16(kText.toUtf8().size()).raw(kText.toUtf8());
    return b.data();
}

// The marker takes 4 bytes and the ten 16-bit numbers take 20, which makes 24. The 3 is the
// Randomize value that a new passage starts with; the zeros are two options and the counts, of
// which the last is the text length.
QByteArray smallestGame()
{
    return Bytes().i32(99).i16(3).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).data();
}
} // namespace

// Tests saving and loading of games against the real main window and the global model. Most tests
// start from knownGame(), act through App::SaveClozeGame() or App::LoadClozeGame(), and then
// compare file bytes, model, widgets and the messages caught by the scripted dialogs. Two kinds of
// failed load are kept apart: a file that opens but is damaged leaves an empty model, while one
// that cannot be opened leaves the running game alone. A failed save must keep both the old file
// and the modified flag.
class TestGameFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void saveKnownState_data();
    void saveKnownState();
    void roundTrip();
    void smallestGameIs24Bytes();
    void refusedSaveKeepsOldFile_data();
    void refusedSaveKeepsOldFile();
    void answerRecordCutOnCharacter();
    void unwritableFolder();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void loadPicture_data();
    void loadPicture();
    void breakItems();
    void savedTextIsWhatIsShown_data();
    void savedTextIsWhatIsShown();
    void damaged_data();
    void damaged();
    void cutAnywhere();
    void unopenableKeepsGame_data();
    void unopenableKeepsGame();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The state after a file was opened and found damaged: one message and no game, with the
    // counts at zero along with the lists. A failing check returns only from this helper, so the
    // caller's later checks still run.
    void verifyEmptyModel()
    {
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].text, QString("There was a problem opening the Cloze Passage."));
        QCOMPARE(m_dialogs->messages[0].icon, Dialogs::Icon::Stop);
        QVERIFY(!ClozeLoaded);
        QCOMPARE(Words.upperBound(), 0);
        QCOMPARE(AnswerWords.upperBound(), 0);
        QCOMPARE(TotalWordCount, 0);
        QCOMPARE(RemovedWordCount, 0);
        QCOMPARE(WordsToGoCount, 0);
        QCOMPARE(SelectedWordCount, 0);
    }

    // Shared by all tests of the run, so a file may remain from an earlier test or data row. Tests
    // write a file before they read it, and "missing.vtg" must never be created by any of them.
    QTemporaryDir m_dir;
    std::unique_ptr<Dialogs::ScriptedProvider> m_dialogs;
};

// Qt Test calls this before each test function and again before each data row. The main window
// outlives the tests, so its list, text and file name are put back here as well as the globals.
void TestGameFile::init()
{
    ResetAllForTesting();
    App::ClozeFile.clear();
    App::ClozeModified = false;
    // The old provider has to be gone before the next one is built. Assignment alone would
    // construct the new one first and run the old one's destructor last.
    m_dialogs.reset();
    m_dialogs = std::make_unique<Dialogs::ScriptedProvider>();
    GraphicWnd::closeIfOpen();
    setRows({});
    MainWindow::instance()->ClozePassageEditField->clear();
    MainWindow::instance()->FileNameEditField->setText("Untitled");
}

void TestGameFile::saveKnownState_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("no picture") << false;
    QTest::newRow("picture") << true;
}

void TestGameFile::saveKnownState()
{
    QFETCH(bool, withPicture);
    knownGame();
    if (withPicture)
        Clipart = picture();
    const QString file = path("known.vtg");
    QVERIFY(App::SaveClozeGame(file));
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(!App::ClozeModified);
    // Encodes an identical picture separately, so the comparison needs the encoder to give the
    // same bytes for the same pixels.
    const QByteArray jpeg = withPicture ? PictureCodec::toJpeg(picture()) : QByteArray();
    // A length of exactly 99 would read as the marker for no picture, so the sample has to be
    // larger.
    QVERIFY(!withPicture || jpeg.size() > 99);
    QCOMPARE(readFile(file), knownGameBytes(jpeg));
    // The writer changes nothing else.
    QCOMPARE(WordStatus[2], false);
    // The list still has both rows: saving reads it without emptying it.
    QCOMPARE(rows().size(), 2);
}

// Saves the known game, fills the program with a different one, then loads. Each value set in
// between differs from the saved one, so a field that the reader forgets shows up as a leftover.
void TestGameFile::roundTrip()
{
    knownGame();
    Clipart = picture();
    const QString file = path("round.vtg");
    QVERIFY(App::SaveClozeGame(file));

    // Something else is running when the game is resumed.
    Fixtures::buildPassage("Other words here.", {1}, 0, 0, 0);
    App::ClozeFile = "/somewhere/other.vtp";
    App::ClozeModified = true;
    setRows({{"x", "1", "1"}});
    MainWindow *w = MainWindow::instance();
    // A word picked up in the game before has no meaning in the loaded one; the load must drop it,
    // as checked below.
    w->WordToMatch = std::make_shared<WordToMatchClass>();
    w->WordToMatch->Index = 9;
    GraphicWnd::instance()->show();
    starttimer = true;
    ptime = 42;
    // The timer values and this text are set to be found unchanged after the load, unlike the
    // state above them.
    ReportString = "report of the game before";

    QVERIFY(App::LoadClozeGame(file));
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(ClozeLoaded);
    QCOMPARE(Randomize, 2);
    QCOMPARE(DummyWordCount, 1);
    QCOMPARE(MissingWordDisplayOptions, 1);
    QCOMPARE(TotalWordCount, 8);
    QCOMPARE(RemovedWordCount, 4);
    QCOMPARE(Words[5], LineEnd);
    QCOMPARE(EditedWords[3], "{1}c" + U16); // kept as shown, not rebuilt
    QCOMPARE(EditedWords[5], LineEnd);
    // Statuses as first loaded: the filled blank is a blank again.
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(WordStatus[k], k == 2 || k == 4);
        QCOMPARE(WordStatusSaved[k], k == 2 || k == 4);
    }
    // Two blanks in all, but only one to go: the first number follows from the statuses, the
    // second is stored in the file.
    QCOMPARE(SelectedWordCount, 2);
    // The file has no list of tagged words. They come from the items at the stored positions, so
    // word 2 is item 3, "cat".
    QCOMPARE(TaggedWords[2], QString("cat"));
    QCOMPARE(TaggedWords[4], QString("dog"));
    QCOMPARE(WordPositions[3], 6);
    QCOMPARE(IncorrectWordCount, 1);
    QCOMPARE(WordsToGoCount, 1);
    QCOMPARE(AnswerWords.upperBound(), 2);
    QCOMPARE(AnswerResults[1], App::kMsgCorrect());
    QCOMPARE(AnswerResults[2], QString("bird, "));
    QCOMPARE(rows(), (QList<QStringList>{{"dog", "4", "25"}, {"bird", "", "75"}}));
    QCOMPARE(w->ClozePassageEditField->toPlainText(), kText);
    // Only the name is shown, without its folder.
    QCOMPARE(w->FileNameEditField->text(), QString("round.vtg"));
    QVERIFY(!w->WordToMatch);
    QVERIFY(App::ClozeFile.isEmpty());
    QVERIFY(!App::ClozeModified);
    QCOMPARE(Clipart.size(), QSize(24, 16));
    // A loaded picture makes the button usable, but the picture window that was open for the game
    // before has to be closed.
    QVERIFY(w->Toolbar11->TBGraphic->isEnabled());
    QCOMPARE(w->Toolbar11->TBGraphic->text(), App::kGraphicOn());
    QVERIFY(!GraphicWnd::isOpenAndVisible());
    // The clock and the report text are not part of a game file.
    QVERIFY(starttimer);
    QCOMPARE(ptime, 42);
    QCOMPARE(ReportString, QString("report of the game before"));
}

// A new passage without any text is still a valid game, both to save and to load.
void TestGameFile::smallestGameIs24Bytes()
{
    App::NewCloze();
    const QString file = path("small.vtg");
    QVERIFY(App::SaveClozeGame(file));
    // Compared before the contents, so that a wrong size is reported as a plain number.
    QCOMPARE(readFile(file).size(), 24);
    QCOMPARE(readFile(file), smallestGame());
    QVERIFY(App::LoadClozeGame(file));
    QVERIFY(ClozeLoaded);
    QCOMPARE(Randomize, 3);
    QCOMPARE(rows().size(), 0);
}

// Each row breaks one limit of the format: strings have a one-byte length, so at most 255 bytes,
// and counts are signed 16-bit numbers, so at most 32767. Only the text that is too long adds a
// sentence to the message.
void TestGameFile::refusedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("why"); // the sentence added to the box
    QTest::newRow("item over 255 bytes") << "item" << "";
    QTest::newRow("word-list cell over 255 bytes") << "cell" << "";
    QTest::newRow("passage text over 32767 bytes")
        << "text" << "The passage is too long to be saved as a game.";
    // The text just fits here, so the refusal comes from the item and the sentence about a long
    // passage must not appear.
    QTest::newRow("passage text of 32767 bytes and a long item") << "text 32767" << "";
    QTest::newRow("32768 items") << "items" << "";
    QTest::newRow("40000 wrong tries") << "tries" << "";
}

// Each case starts from a game that can be saved and spoils one value. The save must then fail as
// a whole: one message, the old file untouched and the game still marked as modified.
void TestGameFile::refusedSaveKeepsOldFile()
{
    QFETCH(QString, what);
    QFETCH(QString, why);
    knownGame();
    if (what == "item") {
        Words.set(1, QString(256, QLatin1Char('w')));
    } else if (what == "cell") {
        // 200 letters would pass a limit counted in characters; at two bytes each they exceed the
        // 255 bytes allowed.
        setRows({{QString(200, QChar(0x00e9)), "1", "1"}}); // 400 bytes
    } else if (what == "text") {
        // 32766 one-byte letters and a two-byte one.
        MainWindow::instance()->ClozePassageEditField->setPlainText(QString(32766, QLatin1Char('t'))
                                                                    + QChar(0x00e9));
    } else if (what == "text 32767") {
        MainWindow::instance()->ClozePassageEditField->setPlainText(
            QString(32767, QLatin1Char('t')));
        Words.set(1, QString(256, QLatin1Char('w')));
    } else if (what == "items") {
        // The known game has 8 items, so 32760 more make 32768, one above the largest signed
        // 16-bit count. Both lists grow together to stay the same length.
        for (int i = 0; i < 32760; ++i) {
            Words.append("x");
            EditedWords.append("x");
        }
        TotalWordCount = Words.upperBound();
    } else {
        // Above 32767, so it would turn negative in the signed 16-bit field.
        IncorrectWordCount = 40000;
    }
    const QString file = path("old.vtg");
    writeFile(file, "previous game");
    QVERIFY(!App::SaveClozeGame(file));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, QString("There was a problem saving the Cloze Game."));
    QCOMPARE(m_dialogs->messages[0].icon, Dialogs::Icon::Stop);
    QCOMPARE(m_dialogs->messages[0].informative, why);
    QCOMPARE(readFile(file), QByteArray("previous game"));
    QVERIFY(App::ClozeModified);
}

// An answer record that is too long is shortened, not refused as an item or a word-list cell is,
// so a long run of wrong tries does not block saving. The record has 1 + 130 * 2 = 261 bytes, of
// which 255 are kept.
void TestGameFile::answerRecordCutOnCharacter()
{
    knownGame();
    // 1 + 127 two-byte letters = 255 bytes; one more letter would split at 256.
    const QString record = "x" + QString(130, QChar(0x00e9));
    AnswerResults.set(2, record);
    const QString file = path("cut.vtg");
    QVERIFY(App::SaveClozeGame(file));
    QVERIFY(App::LoadClozeGame(file));
    QCOMPARE(AnswerResults[2], "x" + QString(127, QChar(0x00e9)));
    QCOMPARE(AnswerResults[2].toUtf8().size(), 255);
}

void TestGameFile::unwritableFolder()
{
    knownGame();
    QVERIFY(!App::SaveClozeGame(path("no/such/folder/g.vtg")));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, App::kMsgSaveProb());
    QVERIFY(App::ClozeModified);
}

// The picture decides when the failure shows. A small game can sit in the write buffer until it is
// flushed, while a game above 16 KiB already meets the limit during writing.
void TestGameFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("nothingFits");
    QTest::newRow("small game, new file") << false << false << false;
    QTest::newRow("small game over an old one") << false << true << false;
    QTest::newRow("game with a picture, new file") << true << false << false;
    QTest::newRow("game with a picture over an old one") << true << true << false;
    QTest::newRow("no byte fits, new file") << false << false << true;
    QTest::newRow("no byte fits, over an old one") << false << true << true;
}

// Saves once without a limit to learn the size, then again with room for half of it or none. A
// failed save must leave the folder exactly as it was before.
void TestGameFile::fullDiskKeepsOldFile()
{
    QFETCH(bool, withPicture);
    QFETCH(bool, oldFile);
    QFETCH(bool, nothingFits);
    knownGame();
    if (withPicture)
        Clipart = noisyPicture();
    // A folder of its own, so that the listing at the end shows only what this save left behind.
    QTemporaryDir folder;
    const QString whole = m_dir.filePath("whole.vtg");
    QVERIFY(App::SaveClozeGame(whole));
    const qint64 size = QFileInfo(whole).size();
    QVERIFY(withPicture ? size > 16384 : size < 16384);
    // The first save cleared the flag; it is set again to show that the failed save keeps it.
    App::ClozeModified = true;

    const QString file = folder.filePath("game.vtg");
    // Cut short so that it differs from the game being saved; an old file that was replaced or
    // partly overwritten would be noticed.
    const QByteArray previous = knownGameBytes().left(150);
    if (oldFile)
        QVERIFY(writeFile(file, previous));
    // Declared outside the block because the limit is meant for the save alone; the checks run
    // after the block has ended.
    bool saved = true;
    {
        // Half the game fits the disk, or nothing.
        FileSizeLimit limit(nothingFits ? 0 : rlim_t(size / 2));
        QVERIFY(limit.valid());
        saved = App::SaveClozeGame(file);
    }
    QVERIFY(!saved);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, QString("There was a problem saving the Cloze Game."));
    QCOMPARE(m_dialogs->messages[0].icon, Dialogs::Icon::Stop);
    QVERIFY(App::ClozeModified);
    // The old file byte for byte, or none; and nothing half-written beside it.
    QCOMPARE(QFileInfo::exists(file), oldFile);
    if (oldFile)
        QCOMPARE(readFile(file), previous);
    // Hidden entries are listed too, so a temporary file whose name begins with a dot would also
    // be found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             oldFile ? QStringList{"game.vtg"} : QStringList{});
}

// The button follows the presence of picture bytes, not whether they can be decoded: "hello" has a
// valid length, so the button is enabled although no picture results. In neither case does a bad
// picture stop the game from loading.
void TestGameFile::loadPicture_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("decoded");
    const QByteArray jpeg = PictureCodec::toJpeg(picture());
    QTest::newRow("marker 99") << Bytes().i32(99).data() << false << false;
    QTest::newRow("length 0") << Bytes().i32(0).data() << false << false;
    QTest::newRow("jpeg") << Bytes().i32(jpeg.size()).raw(jpeg).data() << true << true;
    QTest::newRow("not a jpeg") << Bytes().i32(5).raw("hello").data() << true << false;
    // The picture data is that of 24 x 16 pixels, but the claimed size is 31,360,000 pixels. It is
    // expected to stay undecoded.
    const QByteArray huge = jpegClaiming(jpeg, 5600, 5600);
    QTest::newRow("claims 5600 x 5600")
        << Bytes().i32(huge.size()).raw(huge).data() << true << false;
}

void TestGameFile::loadPicture()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, enabled);
    QFETCH(bool, decoded);
    // A picture from before, which must be gone after the load even when the file brings none.
    Clipart = QImage(2, 2, QImage::Format_RGB32);
    GraphicWnd::instance()->show();
    const QString file = path("pic.vtg");
    // mid(4) drops the marker 99 from the smallest game, and the field under test takes its place
    // in front of the other 20 bytes.
    writeFile(file, field + smallestGame().mid(4));
    QVERIFY(App::LoadClozeGame(file));
    QAction *button = MainWindow::instance()->Toolbar11->TBGraphic;
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->text(), enabled ? App::kGraphicOn() : App::kGraphicOff());
    QCOMPARE(!Clipart.isNull(), decoded);
    QVERIFY(!GraphicWnd::isOpenAndVisible());
}

// Characters that QTextEdit::toPlainText() would alter: it turns no-break spaces into ordinary
// ones and U+2028 into a line end. The saved bytes have to keep both.
void TestGameFile::savedTextIsWhatIsShown_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("no-break space")
        << QString::fromUtf8("9\u00a0h\u00a0{1}") << QByteArray("9\xc2\xa0h\xc2\xa0{1}");
    QTest::newRow("line separator")
        << QString::fromUtf8("A dog\u2028ran") << QByteArray("A dog\xe2\x80\xa8ran");
    QTest::newRow("paragraphs") << QStringLiteral("The cat.\n\nA dog")
                                << QByteArray("The cat.\n\nA dog");
    // A paragraph separator shows as a new paragraph, which the file holds as a line end.
    QTest::newRow("paragraph separator")
        << QString::fromUtf8("The cat.\u2029A dog") << QByteArray("The cat.\nA dog");
    QTest::newRow("tab and accents") << QString::fromUtf8("\tÉté, \u00bfqué?")
                                     << QByteArray("\t\xc3\x89t\xc3\xa9, \xc2\xbfqu\xc3\xa9?");
}

void TestGameFile::savedTextIsWhatIsShown()
{
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    knownGame();
    QTextEdit *passage = MainWindow::instance()->ClozePassageEditField;
    passage->setPlainText(shown);
    const QString file = path("shown.vtg");
    QVERIFY(App::SaveClozeGame(file));
    const QByteArray bytes = readFile(file);
    // The text is the file's last field, after its length.
    QVERIFY(bytes.endsWith(saved));
    // The two bytes before the text hold its length in bytes. The no-break space row has 7
    // characters but 9 bytes, so its length is 9.
    QCOMPARE(bytes.mid(bytes.size() - saved.size() - 2, 2), Bytes().i16(int(saved.size())).data());

    // Read back, the same text is shown, and saved again byte for byte.
    QVERIFY(App::LoadClozeGame(file));
    // toRawText() leaves the special characters alone but separates paragraphs with U+2029, so
    // only those are changed to line ends for the comparison.
    QCOMPARE(passage->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
             QString::fromUtf8(saved));
    const QString again = path("again.vtg");
    QVERIFY(App::SaveClozeGame(again));
    QCOMPARE(readFile(again), bytes);
}

void TestGameFile::breakItems()
{
    // A literal "^^" comes back as a line end in both lists; "^^^" does not.
    Bytes b;
    // Three items and no words, so no statuses or positions follow the two lists.
    b.i32(99).i16(0).i16(0).i16(0).i16(3).i16(0);
    b.pstrs({"a", "^^", "^^^"}).pstrs({"a", "^^", "x^^"});
    // Wrong tries, blanks left, answers, rows and text length, all zero.
    b.i16(0).i16(0).i16(0).i16(0).i16(0);
    const QString file = path("breaks.vtg");
    writeFile(file, b.data());
    QVERIFY(App::LoadClozeGame(file));
    // Only an item that is exactly "^^" stands for a line end; one that merely contains it, such
    // as "x^^", stays as written.
    QCOMPARE(Words[2], LineEnd);
    QCOMPARE(Words[3], QString("^^^"));
    QCOMPARE(EditedWords[2], LineEnd);
    QCOMPARE(EditedWords[3], QString("x^^"));
}

void TestGameFile::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The start of a game without a picture and with all options zero, up to the item count t and
    // the word count w.
    auto head = [](int t, int w) {
        Bytes b;
        b.i32(99).i16(0).i16(0).i16(0).i16(t).i16(w);
        return b;
    };
    // A game with one item and one word that is a blank. Only position 1 is valid, so rows that
    // test a later field use one(1), and each adds the five remaining numbers.
    auto one = [&](int position) { return head(1, 1).pstr("a").pstr("a").u8(1).i16(position); };
    QTest::newRow("empty file") << QByteArray();
    // The size is given because the zero byte would otherwise end the string and leave the array
    // empty.
    QTest::newRow("picture length cut") << QByteArray("\0\0", 2);
    QTest::newRow("negative picture length") << Bytes().i32(-1).data() + smallestGame().mid(4);
    // Close to the largest 32-bit number, with only 20 bytes behind it. The length has to be
    // checked against what remains in the file.
    QTest::newRow("huge picture length") << Bytes().i32(0x7ffffff0).data() + smallestGame().mid(4);
    QTest::newRow("options cut") << Bytes().i32(99).i16(0).data();
    QTest::newRow("negative item count") << head(-3, 0).data();
    // 32767 is a legal count by itself; the file is refused because only one item follows.
    QTest::newRow("item count past the end") << head(32767, 0).pstr("a").data();
    QTest::newRow("negative word count") << head(1, -1).pstr("a").pstr("a").data();
    QTest::newRow("word count past the end") << head(1, 9000).pstr("a").pstr("a").data();
    QTest::newRow("position 0") << one(0).i16(0).i16(0).i16(0).i16(0).i16(0).data();
    QTest::newRow("position past the items") << one(2).i16(0).i16(0).i16(0).i16(0).i16(0).data();
    QTest::newRow("negative wrong tries") << one(1).i16(-1).i16(0).i16(0).i16(0).i16(0).data();
    QTest::newRow("negative blanks left") << one(1).i16(0).i16(-1).i16(0).i16(0).i16(0).data();
    QTest::newRow("negative answer count") << one(1).i16(0).i16(0).i16(-2).i16(0).i16(0).data();
    QTest::newRow("answer count past the end") << one(1).i16(0).i16(0).i16(20000).i16(0).i16(0).data();
    QTest::newRow("negative row count") << one(1).i16(0).i16(0).i16(0).i16(-1).i16(0).data();
    QTest::newRow("row count past the end") << one(1).i16(0).i16(0).i16(0).i16(30000).i16(0).data();
    // The four bytes are there, so only the sign of the length is wrong.
    QTest::newRow("negative text length") << one(1).i16(0).i16(0).i16(0).i16(0).i16(-4).raw("abcd").data();
    QTest::newRow("text length past the end") << one(1).i16(0).i16(0).i16(0).i16(0).i16(10).raw("abc").data();
    // Its first four bytes, a string length and three letters, are taken for a picture length far
    // beyond the end of the file.
    QTest::newRow("a passage file") << Bytes().pstr("Vantoli v3").i16(0).i16(0).i16(0).u16(0).i16(0).data();
}

// A game is running when the damaged file is opened. The model ends up empty, but picture and file
// name stay as they were, since nothing read from the file may reach the window.
void TestGameFile::damaged()
{
    QFETCH(QByteArray, bytes);
    knownGame();
    Clipart = picture();
    const QString file = path("bad.vtg");
    writeFile(file, bytes);
    QVERIFY(!App::LoadClozeGame(file));
    verifyEmptyModel();
    // Nothing of the damaged file is shown.
    QVERIFY(!Clipart.isNull());
    QCOMPARE(MainWindow::instance()->FileNameEditField->text(), QString("Untitled"));
}

// Tries every shorter length, from an empty file to one byte missing. None can pass, because the
// text comes last and its stored length then reaches past the end.
void TestGameFile::cutAnywhere()
{
    knownGame();
    Clipart = picture();
    const QString file = path("whole.vtg");
    QVERIFY(App::SaveClozeGame(file));
    const QByteArray whole = readFile(file);
    const QString cut = path("cut.vtg");
    for (int n = 0; n < whole.size(); ++n) {
        // Each refused load adds one message, so the list is emptied to count those of this length
        // alone.
        m_dialogs->messages.clear();
        writeFile(cut, whole.left(n));
        QVERIFY2(!App::LoadClozeGame(cut), qPrintable(QString::number(n)));
        QVERIFY2(m_dialogs->messages.size() == 1 && !ClozeLoaded && Words.upperBound() == 0,
                 qPrintable(QString::number(n)));
    }
    // The complete file still loads after all the refusals, so they leave nothing behind that
    // blocks a later load.
    QVERIFY(App::LoadClozeGame(file));
}

void TestGameFile::unopenableKeepsGame_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("missing") << false;
    // Opening a pipe would wait for a writer: the reader takes regular files only.
    QTest::newRow("named pipe") << true;
}

// The opposite of damaged(): the file is rejected before the running game is touched, so the
// player loses nothing. The checks cover the model, the window and the modified flag.
void TestGameFile::unopenableKeepsGame()
{
    QFETCH(bool, pipe);
    knownGame();
    MainWindow::instance()->FileNameEditField->setText("mine.vtg");
    const QString file = path(pipe ? "pipe.vtg" : "missing.vtg");
    std::unique_ptr<FifoWatch> fifo;
    if (pipe) {
        fifo = std::make_unique<FifoWatch>(file);
        QVERIFY(fifo->valid());
    }
    QVERIFY(!App::LoadClozeGame(file));
    if (fifo)
        QCOMPARE(fifo->readersReleased(), 0);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, App::kMsg7());
    // The running game stays as it was, still savable.
    QVERIFY(ClozeLoaded);
    QCOMPARE(SelectedWordCount, 2);
    QCOMPARE(TotalWordCount, 8);
    QCOMPARE(AnswerResults[2], QString("bird, "));
    QVERIFY(App::ClozeModified);
    QCOMPARE(rows().size(), 2);
    QCOMPARE(MainWindow::instance()->ClozePassageEditField->toPlainText(), kText);
    QCOMPARE(MainWindow::instance()->FileNameEditField->text(), QString("mine.vtg"));
}

QTEST_MAIN(TestGameFile)
#include "tst_gamefile.moc"
