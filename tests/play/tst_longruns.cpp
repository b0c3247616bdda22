// Long runs with no place to break a line never freeze a text area: the play
// window, the editor's preview and Apply, a saved game and the editor's text
// area under typing, pasting and Open Text wrap anywhere while such a run is
// there and at word boundaries otherwise, and show exactly the text they were
// given. (Qt's word wrap lays such a run out in the square of its length; how
// long things take is the benchmark's business, bench/bench_longruns.)
#include "playhelpers.h"

#include "editor/playeroptionswindow.h"
#include "model/linebreaks.h"
#include "model/passagebuilder.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Play;

namespace {

constexpr int kBound = int(LineBreaks::kLongRun);

bool anywhere(const QTextEdit *e) { return e->wordWrapMode() == QTextOption::WrapAnywhere; }
bool anywhere(const QPlainTextEdit *e) { return e->wordWrapMode() == QTextOption::WrapAnywhere; }

QString letters(int n, int which = 0) { return QString(n, QChar(u'a' + which % 26)); }
QString blankText(int k) { return QStringLiteral("{%1}________________").arg(k); }

// A passage as a crafted passage file may hold it: items in order, each a word
// (true) or not, some words blanks.
struct Item {
    QString text;
    bool word = true;
    bool blank = false;
};

PassageRecord recordOf(const QList<Item> &items)
{
    PassageRecord r;
    r.Randomize = 0;
    int blanks = 0;
    for (const Item &item : items) {
        r.Words << item.text;
        if (!item.word) {
            r.EditedWords << item.text;
            continue;
        }
        r.WordPositions << r.Words.size();
        r.WordStatus << item.blank;
        r.EditedWords << (item.blank ? blankText(++blanks) : item.text);
    }
    return r;
}

// Words of 255 letters glued together with nothing between them; every word
// whose 0-based index is in blanks is a blank.
QList<Item> gluedWords(int count, const QList<int> &blanks = {})
{
    QList<Item> items;
    for (int i = 0; i < count; ++i)
        items << Item{letters(255, i), true, blanks.contains(i)};
    return items;
}

QList<Item> plainWords(const QString &text)
{
    QList<Item> items;
    const QStringList words = text.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            items << Item{QStringLiteral(" "), false};
        items << Item{words[i]};
    }
    return items;
}

const Item kBreak{Globals::LineEnd, false};
const QString kSentence =
    QStringLiteral("The river ran under the old bridge while children watched");

// The passage as the play window must show it: the shown items, nothing added
// (a text area keeps a paragraph break as a line feed).
QString shownItems(const List<QString> &items, qint64 count)
{
    QString text;
    for (qint64 i = 1; i <= count; ++i)
        text += items.at(i);
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString modelText() { return shownItems(Globals::EditedWords, Globals::TotalWordCount); }

MainWindow *showPassage(const PassageRecord &record, MainWindow *w = nullptr)
{
    Globals::ResetAllForTesting();
    App::NewCloze();
    Globals::takePassage(record, Globals::BlankRebuild::BraceItems);
    App::ClozeModified = false;
    if (!w)
        w = freshWindow();
    w->UpdateDisplay(true, false);
    return w;
}

void waitForPaint(QWidget *w)
{
    QCoreApplication::processEvents();
    w->repaint();
}

// Offset of the first underscore of blank k in the field.
int blankOffset(MainWindow *w, int k)
{
    return int(shown(w).indexOf(QStringLiteral("{%1}_").arg(k))) + QString::number(k).size() + 2;
}

void pickAndFill(MainWindow *w, int k)
{
    QVERIFY(pressOn(w, blankOffset(w, k) + 3));
    QVERIFY(w->WordToMatch);
    QCOMPARE(w->WordToMatch->Index, k);
    clickWord(w, Globals::AnswerWords.at(k));
    QVERIFY(!w->WordToMatch);
}

} // namespace

Q_DECLARE_METATYPE(QList<Item>)

class TestLongRuns : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void playWindow_data();
    void playWindow();
    void wrapFollowsEachPassage();
    void fillingBlanks_data();
    void fillingBlanks();
    void savedGame();
    void editorPreviewAndApply_data();
    void editorPreviewAndApply();
    void textAreaTyping();
    void textAreaPasteAndUndo();
    void textAreaParagraphs();
    void textAreaOpenText_data();
    void textAreaOpenText();

private:
    Dialogs::ScriptedProvider *dialogs = nullptr;
    QTemporaryDir m_dir;
    PlayerOptionsWindow *sheet();
};

void TestLongRuns::init()
{
    delete dialogs;
    dialogs = new Dialogs::ScriptedProvider;
}

void TestLongRuns::cleanupTestCase()
{
    PlayerOptionsWindow::closeIfOpen();
    if (MainWindow::exists())
        delete MainWindow::instance();
    delete dialogs;
    dialogs = nullptr;
}

PlayerOptionsWindow *TestLongRuns::sheet()
{
    PlayerOptionsWindow *s = PlayerOptionsWindow::instance();
    s->show();
    if (!QTest::qWaitForWindowExposed(s))
        qWarning("sheet not exposed");
    return s;
}

void TestLongRuns::playWindow_data()
{
    QTest::addColumn<QList<Item>>("items");
    QTest::addColumn<bool>("wrapsAnywhere");
    QTest::newRow("words and spaces") << plainWords(kSentence) << false;
    // The blanks break the glued words into runs of up to 19 words.
    QTest::newRow("glued words between blanks") << gluedWords(40, {9, 29}) << true;
    QTest::newRow("a long run after a paragraph")
        << plainWords(kSentence) + QList<Item>{kBreak} + gluedWords(4) << true;
    QTest::newRow("glued words, each run short") << gluedWords(12, {2, 5, 8}) << false;
    QTest::newRow("Korean with no space") << QList<Item>{Item{QString(1200, u'한')}} << true;
    QTest::newRow("Chinese with no space") << QList<Item>{Item{QString(6000, u'漢')}} << false;
    // The size that froze the window for minutes: 2,000 words of 255 letters, one blank.
    QTest::newRow("510 KB with no space") << gluedWords(2000, {1000}) << true;
}

void TestLongRuns::playWindow()
{
    QFETCH(QList<Item>, items);
    QFETCH(bool, wrapsAnywhere);
    MainWindow *w = showPassage(recordOf(items));
    waitForPaint(w);
    QCOMPARE(anywhere(w->ClozePassageEditField), wrapsAnywhere);
    QCOMPARE(shown(w), modelText());
    if (Globals::AnswerWords.upperBound() > 0)
        QVERIFY(column(w, 0).contains(Globals::AnswerWords.at(1)));
}

void TestLongRuns::wrapFollowsEachPassage()
{
    const PassageRecord longRun = recordOf(gluedWords(30, {20}));
    const PassageRecord words = recordOf(plainWords(kSentence));
    MainWindow *w = showPassage(longRun);
    QVERIFY(anywhere(w->ClozePassageEditField));
    showPassage(words, w);
    QVERIFY(!anywhere(w->ClozePassageEditField));
    QCOMPARE(shown(w), modelText());
    showPassage(longRun, w);
    QVERIFY(anywhere(w->ClozePassageEditField));
    w->ResetWords();
    QVERIFY(anywhere(w->ClozePassageEditField));
    QCOMPARE(shown(w), modelText());
}

void TestLongRuns::fillingBlanks_data()
{
    QTest::addColumn<QList<Item>>("items");
    QTest::addColumn<int>("blank");
    QTest::addColumn<bool>("before"); // wraps anywhere before the fill
    QTest::addColumn<bool>("after");
    QTest::newRow("among long runs") << gluedWords(30, {5, 20}) << 2 << true << true;
    // 400 letters, the blank's word of 255, 400 letters: one run of 1,055 once filled.
    QTest::newRow("a filled blank joins two runs")
        << QList<Item>{Item{letters(400, 1)}, Item{letters(255, 2), true, true},
                       Item{letters(400, 3)}, Item{QStringLiteral(" "), false},
                       Item{QStringLiteral("river")}}
        << 1 << false << true;
}

void TestLongRuns::fillingBlanks()
{
    QFETCH(QList<Item>, items);
    QFETCH(int, blank);
    QFETCH(bool, before);
    QFETCH(bool, after);
    MainWindow *w = showPassage(recordOf(items));
    waitForPaint(w);
    QCOMPARE(anywhere(w->ClozePassageEditField), before);

    QString expected = shown(w);
    expected.replace(blankText(blank), Globals::AnswerWords.at(blank));
    pickAndFill(w, blank);
    QCOMPARE(shown(w), expected);
    QCOMPARE(anywhere(w->ClozePassageEditField), after);
    waitForPaint(w);
}

void TestLongRuns::savedGame()
{
    const QString longGame = m_dir.filePath(QStringLiteral("long.vtg"));
    const QString wordsGame = m_dir.filePath(QStringLiteral("words.vtg"));
    MainWindow *w = showPassage(recordOf(plainWords(kSentence)));
    QVERIFY(App::SaveClozeGame(wordsGame));
    w = showPassage(recordOf(gluedWords(40, {9, 29})), w);
    pickAndFill(w, 1);
    const QString played = shown(w);
    const QStringList rows = column(w, 0);
    QVERIFY(App::SaveClozeGame(longGame));

    showPassage(recordOf(plainWords(kSentence)), w);
    QVERIFY(!anywhere(w->ClozePassageEditField));
    QVERIFY(App::LoadClozeGame(longGame));
    QCOMPARE(shown(w), played);
    QCOMPARE(column(w, 0), rows);
    QVERIFY(anywhere(w->ClozePassageEditField));
    waitForPaint(w);
    pickAndFill(w, 2);
    QVERIFY(App::LoadClozeGame(wordsGame));
    QVERIFY(!anywhere(w->ClozePassageEditField));
}

void TestLongRuns::editorPreviewAndApply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapsAnywhere");
    QTest::newRow("words") << kSentence << false;
    QTest::newRow("a word of 30,000 letters") << kSentence + " " + letters(30000) << true;
    QTest::newRow("many short lines") << QStringLiteral("one two three\n").repeated(300) << false;
}

void TestLongRuns::editorPreviewAndApply()
{
    QFETCH(QString, text);
    QFETCH(bool, wrapsAnywhere);
    MainWindow *w = freshWindow();
    App::ClozeModified = false;

    // The preview alone, as Apply draws it.
    PlayerOptionsWindow *s = sheet();
    s->ParseText(text);
    PassageBuilder::RemoveNthWord(*Globals::ClozeData, 2);
    s->DisplayCloze();
    QCOMPARE(shown(w),
             shownItems(Globals::ClozeData->EditedWords, Globals::ClozeData->TotalWordCount));
    QCOMPARE(anywhere(w->ClozePassageEditField), wrapsAnywhere);

    // Apply from the sheet.
    w = showPassage(recordOf(plainWords(QStringLiteral("something else"))), w);
    s->MyClozeTA->setPlainText(text);
    s->NthEditField->setText(QStringLiteral("2"));
    QTest::mouseClick(s->DonePushButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!PlayerOptionsWindow::exists());
    QCOMPARE(shown(w), modelText());
    QCOMPARE(anywhere(w->ClozePassageEditField), wrapsAnywhere);
    waitForPaint(w);
}

void TestLongRuns::textAreaTyping()
{
    QPlainTextEdit *area = sheet()->MyClozeTA;
    area->setFocus();
    area->setPlainText(letters(kBound - 1));
    area->moveCursor(QTextCursor::End);
    QVERIFY(!anywhere(area));
    QTest::keyClicks(area, QStringLiteral("b"));
    QCOMPARE(area->toPlainText(), letters(kBound - 1) + "b");
    QVERIFY(!anywhere(area));
    QTest::keyClicks(area, QStringLiteral("c"));
    QCOMPARE(area->toPlainText(), letters(kBound - 1) + "bc");
    QVERIFY(anywhere(area));
    QTest::keyClick(area, Qt::Key_Backspace);
    QCOMPARE(area->toPlainText(), letters(kBound - 1) + "b");
    QVERIFY(!anywhere(area));

    // A space typed amid a long run cuts it; deleting it joins the halves again.
    area->setPlainText(letters(3000));
    QVERIFY(anywhere(area));
    QTextCursor c = area->textCursor();
    c.setPosition(1500);
    area->setTextCursor(c);
    QTest::keyClicks(area, QStringLiteral(" "));
    QCOMPARE(area->toPlainText(), letters(1500) + " " + letters(1500));
    QVERIFY(anywhere(area));
    c.setPosition(1000);
    area->setTextCursor(c);
    QTest::keyClicks(area, QStringLiteral(" "));
    QCOMPARE(area->toPlainText(), letters(1000) + " " + letters(500) + " " + letters(1500));
    QVERIFY(anywhere(area));
    c.setPosition(2500);
    area->setTextCursor(c);
    QTest::keyClicks(area, QStringLiteral(" "));
    QCOMPARE(area->toPlainText(),
             letters(1000) + " " + letters(500) + " " + letters(998) + " " + letters(502));
    QVERIFY(!anywhere(area));
    QTest::keyClick(area, Qt::Key_Backspace);
    QVERIFY(anywhere(area));
    waitForPaint(area);
}

void TestLongRuns::textAreaPasteAndUndo()
{
    QPlainTextEdit *area = sheet()->MyClozeTA;
    area->setFocus();
    area->setPlainText(kSentence);
    area->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(" " + letters(256 * 1024));
    area->paste();
    QCOMPARE(area->toPlainText(), kSentence + " " + letters(256 * 1024));
    QVERIFY(anywhere(area));
    waitForPaint(area);
    area->undo();
    QCOMPARE(area->toPlainText(), kSentence);
    QVERIFY(!anywhere(area));
    area->redo();
    QVERIFY(anywhere(area));
    // A word typed amid the pasted run keeps it long.
    QTextCursor c = area->textCursor();
    c.setPosition(kSentence.size() + 100 * 1024);
    area->setTextCursor(c);
    QTest::keyClicks(area, QStringLiteral("x"));
    QVERIFY(anywhere(area));
    QCOMPARE(area->toPlainText().size(), kSentence.size() + 1 + 256 * 1024 + 1);

    // Lines pasted amid a sentence, the long one in the middle.
    area->setPlainText(kSentence);
    QTextCursor at = area->textCursor();
    at.setPosition(10);
    area->setTextCursor(at);
    const QString lines = QStringLiteral("one\n") + letters(2000) + QStringLiteral("\ntwo");
    QGuiApplication::clipboard()->setText(lines);
    area->paste();
    QCOMPARE(area->toPlainText(), kSentence.left(10) + lines + kSentence.mid(10));
    QVERIFY(anywhere(area));
    area->undo();
    QVERIFY(!anywhere(area));
}

void TestLongRuns::textAreaParagraphs()
{
    QPlainTextEdit *area = sheet()->MyClozeTA;
    area->setFocus();
    // A long run at the end of its paragraph, far from where the lines meet.
    const QString first = kSentence;
    const QString words = (kSentence + " ").repeated(30);
    const QString second = words + letters(2000);
    area->setPlainText(first + "\n" + second);
    QVERIFY(anywhere(area));

    // The two paragraphs joined: the long run is still there.
    QTextCursor c = area->textCursor();
    c.setPosition(first.size());
    area->setTextCursor(c);
    QTest::keyClick(area, Qt::Key_Delete);
    QCOMPARE(area->toPlainText(), first + second);
    QVERIFY(anywhere(area));
    // Split again, then the long paragraph deleted.
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(area->toPlainText(), first + "\n" + second);
    QVERIFY(anywhere(area));
    c = area->textCursor();
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    area->setTextCursor(c);
    QTest::keyClick(area, Qt::Key_Backspace);
    QCOMPARE(area->toPlainText(), first + "\n");
    QVERIFY(!anywhere(area));

    // The same with the long run first, at the start of its paragraph.
    area->setPlainText(letters(2000) + " " + words + "\n" + first);
    c = area->textCursor();
    c.setPosition(int(2001 + words.size()));
    area->setTextCursor(c);
    QTest::keyClick(area, Qt::Key_Delete);
    QCOMPARE(area->toPlainText(), letters(2000) + " " + words + first);
    QVERIFY(anywhere(area));

    // A line end typed before a long run's paragraph moves the run down a line.
    area->setPlainText(letters(2000) + "\n" + first);
    area->moveCursor(QTextCursor::Start);
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(area->toPlainText(), "\n" + letters(2000) + "\n" + first);
    QVERIFY(anywhere(area));
}

void TestLongRuns::textAreaOpenText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapsAnywhere");
    QTest::newRow("words") << QByteArray("one two\r\nthree") << "one two\nthree" << false;
    QTest::newRow("1 MB with no space")
        << QByteArray(1024 * 1024, 'z') << QString(1024 * 1024, u'z') << true;
    QTest::newRow("a long run on its own line")
        << QByteArray("one two\r\n") + QByteArray(5000, 'q') + "\r\nthree"
        << "one two\n" + QString(5000, u'q') + "\nthree" << true;
}

void TestLongRuns::textAreaOpenText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(bool, wrapsAnywhere);
    const QString path = m_dir.filePath(QStringLiteral("text.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    f.close();

    PlayerOptionsWindow *s = sheet();
    // What the area held before decides nothing.
    s->MyClozeTA->setPlainText(wrapsAnywhere ? kSentence : letters(4000));
    dialogs->fileAnswers << path;
    QTest::mouseClick(s->LoadTextBtn, Qt::LeftButton);
    QCOMPARE(s->MyClozeTA->toPlainText(), text);
    QCOMPARE(anywhere(s->MyClozeTA), wrapsAnywhere);
    waitForPaint(s->MyClozeTA);
}

QTEST_MAIN(TestLongRuns)
#include "tst_longruns.moc"
