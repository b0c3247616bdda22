// The game played in the real main window with mouse events: the passage and
// word list, picking a blank, placing words, the end of a game and a reset.
#include "playhelpers.h"

#include "model/colours.h"
#include "platform/dialogs.h"
#include "reports/reportwnd.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>

using namespace Globals;
using namespace Play;

// Drives the main window the way a player would and checks both the widgets and the global game
// model behind them. A passage with numbered blanks goes into the model and the window; pressing
// on a blank fills WordToMatch, and clicking a row of the word list then judges that word against
// the pick. The order matters, because a word clicked without a pick is ignored. Tests share the
// model's globals, the list of played sounds and a scripted dialog provider, so init() renews the
// provider and the palette. Dialogs that would block, such as the result sheet, are answered by
// that provider.
class TestGame : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void startState();
    void passageShownAsPlainText();
    void listOrder_data();
    void listOrder();
    void extraWordsTakePlacesOfPlainWords();
    void extraWordsAreDistinctNonAnswers_data();
    void extraWordsAreDistinctNonAnswers();
    void shuffleValuesSortAsText();
    void pick_data();
    void pick();
    void pickUnderPointer_data();
    void pickUnderPointer();
    void pressOnPlainTextKeepsEarlierPick();
    void damagedBlankNumberPicksNothing();
    void wrongWordCountsAndKeepsPick();
    void rightWordReplacesExactlyTheBlank_data();
    void rightWordReplacesExactlyTheBlank();
    void orderTwoReshufflesAfterEveryTry();
    void clickWithoutPickDoesNothing();
    void feedbackColours_data();
    void feedbackColours();
    void lastBlankEndsGame();
    void gameWithoutSoundStillEnds();
    void emptyPassageEndsNothing();
    void rebuildClearsStalePick();
    void controlPressCapturesSelection();
    void resetStartsOver();

private:
    // Owned by the test object. It starts as null so that the first delete in init() does nothing.
    // Tests queue replies in it (execAnswers) and read back the titles of the dialogs that were
    // run (execTitles).
    Dialogs::ScriptedProvider *dialogs = nullptr;
};

// Qt Test calls this before each test function and again before each data row, so queued answers
// and recorded titles never carry over from one row to the next.
void TestGame::init()
{
    // The old provider is destroyed before the new one is built, so two never exist at the same
    // time.
    delete dialogs;
    dialogs = new Dialogs::ScriptedProvider;
    // feedbackColours() sets a dark palette for the whole application. Restoring it here rather
    // than at the end of that test also covers a failed check, which leaves the test function
    // early.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestGame::cleanupTestCase()
{
    // The window is deleted while the dialog provider still exists, so its teardown does not run
    // without one.
    if (MainWindow::exists())
        delete MainWindow::instance();
    delete dialogs;
    dialogs = nullptr;
}

// Checks the window as designed: the model is empty and UpdateDisplay() has not been called.
void TestGame::startState()
{
    ResetAllForTesting();
    MainWindow *w = freshWindow();
    // The padded zeros are the designed text. Once UpdateDisplay() has run, the same label shows a
    // plain "0", as emptyPassageEndsNothing() checks.
    QCOMPARE(w->WordsLeftLabel->text(), QStringLiteral("000"));
    QCOMPARE(w->DoneMessageLabel->text(), QStringLiteral("Words Left!"));
    QCOMPARE(w->IncorrectLabel->text(), QStringLiteral("000"));
    QCOMPARE(w->StaticText5->text(), QStringLiteral("Incorrect Selections"));
    QCOMPARE(w->AnswerLabel->text(), App::kMsgClick());
    QCOMPARE(w->StaticText1->text(), QStringLiteral("Filename:"));
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Untitled"));
    QCOMPARE(w->StaticText3->text(), QStringLiteral("Total Words:"));
    QCOMPARE(w->TotalWordsEditField->text(), QStringLiteral("0"));
    QCOMPARE(w->StaticText2->text(), QStringLiteral("Extra Words:"));
    QCOMPARE(w->DummyWordLabel->text(), QStringLiteral("0"));
    QVERIFY(w->RandomLabel->text().isEmpty());
    QCOMPARE(w->WordListBox->rowCount(), 0);
    QCOMPARE(w->WordListBox->horizontalHeaderItem(0)->text(), QStringLiteral("WORDLIST"));
    QVERIFY(!w->WordListBox->isColumnHidden(0));
    // The hidden columns carry data for the game: column 1 holds the word number, which is empty
    // for an extra word, and column 2 holds the shuffle value that the random orders sort by.
    QVERIFY(w->WordListBox->isColumnHidden(1) && w->WordListBox->isColumnHidden(2));
    QVERIFY(w->ClozePassageEditField->toPlainText().isEmpty());
    QVERIFY(w->ClozePassageEditField->isReadOnly());
    QVERIFY(!w->HTMLViewerMain->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vantoli Player V3.0"));
}

void TestGame::passageShownAsPlainText()
{
    // Markup in a passage is text, paragraph breaks are line ends.
    MainWindow *w = windowWithPassage(QStringLiteral("<b>bold</b> & more\nnext line"), {3});
    // Read as HTML, the tags would vanish and the line feed would become a space. Word number 3 is
    // "more", so that is the word replaced by blank 1.
    QCOMPARE(shown(w), QStringLiteral("<b>bold</b> & {1}________________\nnext line"));
    QCOMPARE(w->ClozePassageEditField->document()->blockCount(), 2);
    // The field labelled "Total Words:" shows the number of removed words, here 1, and not the
    // length of the passage.
    QCOMPARE(w->TotalWordsEditField->text(), QString::number(RemovedWordCount));
    QCOMPARE(w->WordsLeftLabel->text(), QStringLiteral("1"));
}

void TestGame::listOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected"); // empty: any order of the words
    QTest::addColumn<QString>("label");
    const QStringList passage{"pear", "apple", "Fig", "cherry", "banana"};
    QTest::newRow("0 passage order") << 0 << passage << QString();
    QTest::newRow("1 shuffled once") << 1 << QStringList() << QStringLiteral("Random");
    QTest::newRow("2 shuffled every turn") << 2 << QStringList() << QStringLiteral("Random Every Turn");
    // "Fig" between "cherry" and "pear" shows that case does not count in the order. Compared by
    // character code, the capital F would come first.
    QTest::newRow("3 alphabetical")
        << 3 << QStringList{"apple", "banana", "cherry", "Fig", "pear"} << QString();
}

void TestGame::listOrder()
{
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    QFETCH(QString, label);
    MainWindow *w = windowWithPassage(
        QStringLiteral("pear, apple, Fig, cherry, banana and nothing else"), {1, 2, 3, 4, 5}, order);
    // Column 0 is read in row order, so it must be compared before the sort below destroys that
    // order.
    QStringList words = column(w, 0);
    if (!expected.isEmpty())
        QCOMPARE(words, expected);
    // A shuffled list has no fixed order to expect, so both sides are sorted the same way, which
    // proves that no word was lost, doubled or changed.
    words.sort();
    QStringList all{"pear", "apple", "Fig", "cherry", "banana"};
    all.sort();
    QCOMPARE(words, all);
    QCOMPARE(w->RandomLabel->text(), label);
    // Each row still carries its own word number.
    for (int r = 0; r < w->WordListBox->rowCount(); ++r)
        QCOMPARE(TaggedWords.at(column(w, 1).at(r).toLongLong()), column(w, 0).at(r));
    QCOMPARE(SelectedWordCount, 5);
}

// With words 1, 3 and 5 plain and two extras wanted, the places of "one" and "three" are used and
// "five" gets no row. That leaves four rows: extra 2, "two", extra 1, "four".
void TestGame::extraWordsTakePlacesOfPlainWords()
{
    // Words 2 and 4 are blanks; the extra words fill the places of the first
    // plain words, the last chosen first.
    MainWindow *w = windowWithPassage(QStringLiteral("one two three four five"), {2, 4}, 0, 0, 2);
    // These lists count from 1, so an upper bound of 2 means two entries, at(1) and at(2).
    QCOMPARE(w->DummyWords.upperBound(), 2);
    QCOMPARE(column(w, 0), (QStringList{w->DummyWords.at(2), "two", w->DummyWords.at(1), "four"}));
    // An extra word has no word number. The empty cell is the mark by which
    // extraWordsAreDistinctNonAnswers() tells extras from answers.
    QCOMPARE(column(w, 1), (QStringList{QString(), "2", QString(), "4"}));
    const QSet<QString> plain{"one", "three", "five"};
    // Which plain words get chosen is not fixed, so the test accepts any of the three.
    QVERIFY(plain.contains(w->DummyWords.at(1)) && plain.contains(w->DummyWords.at(2)));
    QCOMPARE(w->DummyWordLabel->text(), QStringLiteral("2"));
}

void TestGame::extraWordsAreDistinctNonAnswers_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("expectedRows");
    // The value of DummyWordCount after the build. It drops to what could be found: 99 asked for
    // becomes 3.
    QTest::addColumn<qint64>("countAfter");
    // Plain texts: "the" (three times), "and", "ran"; "dog" is a blank and plain.
    QTest::newRow("more asked than found") << 99 << 3 << qint64(3);
    QTest::newRow("some asked") << 2 << 2 << qint64(2);
    QTest::newRow("none asked") << 0 << 0 << qint64(0);
}

void TestGame::extraWordsAreDistinctNonAnswers()
{
    QFETCH(int, asked);
    QFETCH(int, expectedRows);
    QFETCH(qint64, countAfter);
    // Blanks 2 and 5 are "dog" and "cat". The last word is also "dog" but stays plain, so it tests
    // that a plain word equal to an answer is not offered as an extra.
    MainWindow *w = windowWithPassage(QStringLiteral("the dog and the cat ran the dog"),
                                      {2, 5}, 0, 0, asked);
    QStringList extras;
    for (int r = 0; r < w->WordListBox->rowCount(); ++r) {
        if (column(w, 1).at(r).isEmpty())
            extras << column(w, 0).at(r);
    }
    QCOMPARE(extras.size(), expectedRows);
    // A set drops duplicates, so equal sizes mean that no extra was listed twice, although "the"
    // occurs three times in the passage.
    QCOMPARE(QSet<QString>(extras.begin(), extras.end()).size(), extras.size());
    QVERIFY(!extras.contains(QStringLiteral("dog")) && !extras.contains(QStringLiteral("cat")));
    QCOMPARE(DummyWordCount, countAfter);
    QCOMPARE(w->DummyWordLabel->text(), QString::number(countAfter));
}

// Twelve words are enough to tell text order from number order. The twelve distinct values come
// from 0 to 12, so only one value is left out; at least two of 10, 11 and 12 are therefore
// present, along with at least seven of 2 to 9.
void TestGame::shuffleValuesSortAsText()
{
    QStringList words;
    for (int i = 1; i <= 12; ++i)
        words << QStringLiteral("w%1").arg(i);
    QList<int> blanks;
    for (int i = 1; i <= 12; ++i)
        blanks << i;
    MainWindow *w = windowWithPassage(words.join(QLatin1Char(' ')), blanks, 1);
    // Read in row order, so comparing it with its own sorted copy shows whether the rows were laid
    // out by this column.
    const QStringList keys = column(w, 2);
    QCOMPARE(keys.size(), 12);
    QSet<int> values;
    for (const QString &k : keys) {
        QVERIFY(k.toInt() >= 0 && k.toInt() <= 12);
        values.insert(k.toInt());
    }
    // Distinct values mean no ties, so the row order is fully decided by them.
    QCOMPARE(values.size(), 12);
    QStringList sorted = keys;
    sorted.sort(); // as text: "10" before "9"
    QCOMPARE(keys, sorted);
}

// In a row, the character pressed is the position of the anchor in the shown text plus delta.
// Start and length describe the expected selection, counted from 0. The blank in "A cat" starts at
// 2, after "A" and a space.
void TestGame::pick_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("blanks");
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("anchor"); // text shown, found in the passage
    QTest::addColumn<int>("delta");      // character of it pressed
    QTest::addColumn<int>("index");      // blank picked, 0: none
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");

    const QString text = QStringLiteral("A cat ran to 12 red barns, dog.");
    const QList<int> two{2};
    // Hint style 0: every one of the 19 characters picks blank 1.
    for (int d = 0; d < 19; ++d)
        QTest::addRow("style 0 char %d", d) << text << two << 0 << "{1}" << d << 1 << 2 << 19;
    // Style 0 shows {1} and 16 underscores, 19 characters in all. The space right after them no
    // longer belongs to the blank.
    QTest::newRow("style 0 plain word") << text << two << 0 << "ran" << 1 << 0 << 0 << 0;
    QTest::newRow("style 0 space after blank") << text << two << 0 << " ran" << 0 << 0 << 0 << 0;
    QTest::newRow("style 0 digits in text") << text << two << 0 << "12" << 1 << 0 << 0 << 0;
    // Braces that belong to the passage's own text must not be taken for the start of a blank.
    QTest::newRow("style 0 brace in text")
        << QStringLiteral("Say {hi} now.") << QList<int>{3} << 0 << "{hi}" << 0 << 0 << 0 << 0;
    // Hint style 1: the first letter follows the number.
    QTest::newRow("style 1 underscore") << text << two << 1 << "{1}c_" << 5 << 1 << 2 << 20;
    QTest::newRow("style 1 last underscore") << text << two << 1 << "{1}c_" << 19 << 1 << 2 << 20;
    // Unlike in style 0, a press on the brace, the number or the hint letter picks nothing here.
    // The selection still covers the whole blank, 3 + 1 + 16 = 20 characters.
    QTest::newRow("style 1 number") << text << two << 1 << "{1}c_" << 1 << 0 << 0 << 0;
    QTest::newRow("style 1 brace") << text << two << 1 << "{1}c_" << 0 << 0 << 0 << 0;
    QTest::newRow("style 1 letter") << text << two << 1 << "{1}c_" << 3 << 0 << 0 << 0;
    // Hint style 2: one underscore per letter, spaces between.
    QTest::newRow("style 2 brace") << text << two << 2 << "{1}_ _ _" << 0 << 1 << 2 << 8;
    // For "cat" the blank is {1} plus three underscores and two spaces, 8 characters. The spaces
    // inside it count as part of the blank.
    QTest::newRow("style 2 inner space") << text << two << 2 << "{1}_ _ _" << 4 << 1 << 2 << 8;
    QTest::newRow("style 2 last underscore") << text << two << 2 << "{1}_ _ _" << 7 << 1 << 2 << 8;
    QTest::newRow("style 2 space between words")
        << text << two << 2 << "ran to" << 3 << 0 << 0 << 0;
    QTest::newRow("style 2 digits in text") << text << two << 2 << "12" << 0 << 0 << 0 << 0;
    // A number after the blank stays text; the blank is still pickable.
    QTest::newRow("style 2 number follows")
        << QStringLiteral("A cat 12 sat.") << two << 2 << "{1}_ _ _" << 2 << 1 << 2 << 8;
    // Two blanks side by side: each pick stops before the next blank.
    QTest::newRow("style 2 next blank follows")
        << QStringLiteral("A cat dog sat.") << QList<int>{2, 3} << 2 << "{1}_ _ _" << 6 << 1 << 2 << 8;
    // The second blank starts at 2 + 8 + 1 = 11: the text before it, the first blank and the space
    // between them.
    QTest::newRow("style 2 second of two")
        << QStringLiteral("A cat dog sat.") << QList<int>{2, 3} << 2 << "{2}_ _ _" << 3 << 2 << 11 << 8;
    // The separating space is character 10, just past blank 1's selection of 2 to 9, yet pressing
    // it still picks blank 1.
    QTest::newRow("style 2 space before second")
        << QStringLiteral("A cat dog sat.") << QList<int>{2, 3} << 2 << "_ {2}" << 1 << 1 << 2 << 8;
}

void TestGame::pick()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, blanks);
    QFETCH(int, hint);
    QFETCH(QString, anchor);
    QFETCH(int, delta);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, length);
    MainWindow *w = windowWithPassage(text, blanks, 0, hint);
    const qsizetype at = shown(w).indexOf(anchor);
    // On a failure the message prints the shown passage, since a missing anchor means that the
    // blank was drawn differently from what the row expects.
    QVERIFY2(at >= 0, qPrintable(shown(w)));
    QVERIFY(pressOn(w, int(at + delta)));
    // The window has just been built and has no pick, so an empty WordToMatch shows that the press
    // made none.
    if (index == 0) {
        QVERIFY(!w->WordToMatch);
        return;
    }
    QVERIFY(w->WordToMatch);
    QCOMPARE(w->WordToMatch->Index, qint64(index));
    QCOMPARE(w->WordToMatch->Text, AnswerWords.at(index));
    QCOMPARE(w->WordToMatch->SelStart, qint64(start));
    QCOMPARE(w->WordToMatch->SelLength, qint64(length));
    // The pick must also be visible: the field's own selection covers the same characters as the
    // stored start and length.
    QCOMPARE(w->ClozePassageEditField->textCursor().selectionStart(), start);
    QCOMPARE(w->ClozePassageEditField->textCursor().selectionEnd(), start + length);
}

void TestGame::pickUnderPointer_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("sentence"); // words per sentence; 0: no full stop at all
    QTest::addColumn<QString>("where");
    // The press selects up to the next full stop, far below the pointer (or
    // the end of the text): nothing may move before the release.
    QTest::newRow("long sentences, scrolled to the middle") << 12000 << 3000 << "middle";
    QTest::newRow("long sentences, last visible line") << 12000 << 3000 << "last line";
    // 65,535 items.
    QTest::newRow("largest passage, first blank") << 32768 << 0 << "first";
    QTest::newRow("largest passage, scrolled to the middle") << 32768 << 0 << "middle";
}

void TestGame::pickUnderPointer()
{
    QFETCH(int, words);
    QFETCH(int, sentence);
    QFETCH(QString, where);
    static const char *const vocabulary[] = {"river", "stone", "over", "bright", "an", "meadow", "slowly"};
    QString text;
    QList<int> blanks;
    // One word in eight becomes a blank. The vocabulary has seven words, and because 7 and 8 share
    // no factor, the blanks go through all of them.
    for (int i = 1; i <= words; ++i) {
        text += QLatin1String(vocabulary[i % 7]);
        text += (sentence > 0 && i % sentence == 0) ? QStringLiteral(". ") : QStringLiteral(" ");
        if (i % 8 == 0)
            blanks << i;
    }
    // Trimming drops the space after the last word. 32,768 words with 32,767 spaces between them
    // make the 65,535 items of the largest passage.
    MainWindow *w = windowWithPassage(text.trimmed(), blanks);
    QTextEdit *e = w->ClozePassageEditField;
    QScrollBar *bar = e->verticalScrollBar();
    if (where != QLatin1String("first"))
        bar->setValue(bar->maximum() / 2);
    // cursorRect() also answers in viewport coordinates, so the two can be compared directly,
    // wherever the field is scrolled.
    const QRect view = e->viewport()->rect();

    // The blank to press on, by where it shows.
    const QString all = shown(w);
    int target = 0, at = -1;
    QRect best;
    // Blanks are numbered in reading order, so each search goes on from the previous hit. Starting
    // at the top for each of up to 4,096 blanks would make the work grow with the square of the
    // passage.
    for (int k = 1, from = 0; k <= blanks.size(); ++k) {
        const qsizetype p = all.indexOf(QStringLiteral("{%1}").arg(k), from);
        from = int(p);
        QTextCursor c(e->document());
        // In style 0 any character of the blank can be pressed, so offset 5 will do for all
        // numbers: it is the third underscore of {1} but the closing brace of {2048}.
        c.setPosition(int(p) + 5);
        const QRect r = e->cursorRect(c);
        if (!view.contains(r))
            continue;
        // "first" keeps the first visible blank, "last line" the one lowest in the view, and
        // "middle" the one nearest the centre by height. The comparisons are strict, so among
        // blanks on one line the leftmost is kept.
        const bool better = where == QLatin1String("first")
            ? target == 0
            : where == QLatin1String("last line")
                ? r.bottom() > best.bottom()
                : qAbs(r.center().y() - view.center().y()) < qAbs(best.center().y() - view.center().y());
        // The first visible blank is taken without comparing, because best is still an empty
        // rectangle then.
        if (target == 0 || better) {
            target = k;
            at = int(p) + 5;
            best = r;
        }
    }
    QVERIFY(target > 0);

    QTextCursor c(e->document());
    c.setPosition(at);
    // Two pixels right of the caret position lies inside the character itself and not on the
    // boundary with the one before it.
    const QPoint pt(e->cursorRect(c).left() + 2, e->cursorRect(c).center().y());
    const int scrolled = bar->value();
    // Press and release are sent separately so that the scroll position can be checked in between.
    // If the text moved, the release at the same point would fall on other words.
    QTest::mousePress(e->viewport(), Qt::LeftButton, {}, pt);
    QCOMPARE(bar->value(), scrolled);
    QTest::mouseRelease(e->viewport(), Qt::LeftButton, {}, pt);
    QVERIFY(w->WordToMatch);
    QCOMPARE(w->WordToMatch->Index, qint64(target));
    // The passage is a single paragraph, so selectedText() holds no paragraph separators and can
    // be compared with the shown text as it is.
    QCOMPARE(e->textCursor().selectedText(), all.mid(w->WordToMatch->SelStart, w->WordToMatch->SelLength));
}

// A stray press on ordinary text must not cost the player the blank already chosen.
void TestGame::pressOnPlainTextKeepsEarlierPick()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran far."), {2});
    QVERIFY(pressOn(w, int(shown(w).indexOf(QLatin1Char('_')))));
    QVERIFY(w->WordToMatch);
    const auto pick = w->WordToMatch;
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("far")))));
    QCOMPARE(w->WordToMatch, pick);
}

void TestGame::damagedBlankNumberPicksNothing()
{
    // A blank numbered past the answers, as a damaged file could hold.
    Fixtures::buildPassage(QStringLiteral("A cat ran."), {2});
    // Items are counted from 1 and include the spaces: "A" is 1, the space 2 and "cat" 3. There is
    // only one answer, so number 7 has none to look up.
    EditedWords.set(3, QStringLiteral("{7}________________"));
    MainWindow *w = freshWindow();
    // The damaged item is already in the model, so it only has to be drawn. Building the passage
    // again would overwrite it.
    w->UpdateDisplay(true, false);
    QVERIFY(pressOn(w, int(shown(w).indexOf(QLatin1Char('_')))));
    QVERIFY(!w->WordToMatch);
}

void TestGame::wrongWordCountsAndKeepsPick()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A fox and a hen saw the dog."),
                                      {2, 5, 8});
    // Blank 3 is "dog", so "fox" and "hen", the answers of the other two blanks, are both wrong
    // here.
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{3}")) + 5)));
    QCOMPARE(w->WordToMatch->Text, QStringLiteral("dog"));
    clickWord(w, QStringLiteral("fox"));
    clickWord(w, QStringLiteral("hen"));
    QCOMPARE(IncorrectWordCount, 2);
    QCOMPARE(w->IncorrectLabel->text(), QStringLiteral("2"));
    // Each wrong word is appended with a comma and a space, which leaves an open end while tries
    // go on. The right word cuts it off, as checked below.
    QCOMPARE(AnswerResults.at(3), QStringLiteral("fox, hen, "));
    QVERIFY(w->WordToMatch);
    QCOMPARE(w->WordListBox->rowCount(), 3);
    QCOMPARE(WordsToGoCount, 3);
    QCOMPARE(w->AnswerLabel->text(), QStringLiteral("Wrong location, select again!"));
    QCOMPARE(played, (QStringList{"wrongnd.wav", "wrongnd.wav"}));

    // No second press is needed, because the pick outlives wrong tries.
    clickWord(w, QStringLiteral("dog"));
    QCOMPARE(AnswerResults.at(3), QStringLiteral("fox, hen"));
    QVERIFY(!w->WordToMatch);
}

void TestGame::rightWordReplacesExactlyTheBlank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("blanks");
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    // The remaining blank keeps its number 2 after blank 1 is filled; blanks are not renumbered.
    QTest::newRow("style 0") << QStringLiteral("A cat ran, a dog sat.") << QList<int>{2, 5} << 0
                             << "cat" << QStringLiteral("A cat ran, a {2}________________ sat.");
    QTest::newRow("style 1") << QStringLiteral("A cat ran, a dog sat.") << QList<int>{2, 5} << 1
                             << "cat" << QStringLiteral("A cat ran, a {2}d________________ sat.");
    QTest::newRow("style 2 number follows") << QStringLiteral("A cat 12 dog.") << QList<int>{2, 4}
                                            << 2 << "cat" << QStringLiteral("A cat 12 {2}_ _ _.");
    QTest::newRow("style 2 blank follows") << QStringLiteral("A cat dog sat.") << QList<int>{2, 3}
                                           << 2 << "cat" << QStringLiteral("A cat {2}_ _ _ sat.");
}

void TestGame::rightWordReplacesExactlyTheBlank()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, blanks);
    QFETCH(int, hint);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    MainWindow *w = windowWithPassage(text, blanks, 0, hint);
    // Offset 5 from the brace is an underscore in all three hint styles, so one press position
    // serves every row.
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 5)));
    QVERIFY(w->WordToMatch);
    const int rows = w->WordListBox->rowCount();
    const int row = rowOf(w, word);
    // Read before the click, because a right word removes its row from the list.
    const qint64 wordNumber = column(w, 1).at(row).toLongLong();
    clickRow(w, row);
    QCOMPARE(shown(w), expected);
    QCOMPARE(w->WordListBox->rowCount(), rows - 1);
    QVERIFY(!column(w, 0).contains(word));
    QVERIFY(w->WordListBox->selectedItems().isEmpty());
    QCOMPARE(WordsToGoCount, qint64(blanks.size() - 1));
    QCOMPARE(w->WordsLeftLabel->text(), QString::number(blanks.size() - 1));
    QVERIFY(!WordStatus.at(wordNumber));
    // For a blank filled at the first try, the result holds this message. After wrong tries it
    // holds the list of wrong words instead.
    QCOMPARE(AnswerResults.at(1), QStringLiteral("Correct word placement!"));
    QCOMPARE(w->AnswerLabel->text(), QStringLiteral("Correct word placement!"));
    QCOMPARE(played, QStringList{"CorrectSnd.mp3"});
    QVERIFY(!w->WordToMatch);
}

void TestGame::orderTwoReshufflesAfterEveryTry()
{
    QStringList words;
    QList<int> blanks;
    for (int i = 1; i <= 40; ++i) {
        words << QStringLiteral("w%1").arg(i);
        blanks << i;
    }
    // Orders 1 and 3 are the counterexamples: there a wrong try leaves the rows alone and a right
    // one only removes its own row.
    for (int order : {2, 1, 3}) {
        MainWindow *w = windowWithPassage(words.join(QLatin1Char(' ')), blanks, order);
        QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
        const QStringList before = column(w, 0);
        clickWord(w, QStringLiteral("w2")); // wrong
        const QStringList afterWrong = column(w, 0);
        clickWord(w, QStringLiteral("w1")); // right
        QStringList afterRight = column(w, 0);
        // What the list would be if the right word were taken out and nothing else moved.
        QStringList expectedRight = afterWrong;
        expectedRight.removeOne(QStringLiteral("w1"));
        if (order == 2) {
            // Each try reshuffles: 40 rows keep their order by chance once in 40!.
            QVERIFY(afterWrong != before);
            QVERIFY(afterRight != expectedRight);
            QStringList sorted = column(w, 2);
            sorted.sort();
            QCOMPARE(column(w, 2), sorted);
        } else {
            QCOMPARE(afterWrong, before);
            QCOMPARE(afterRight, expectedRight);
        }
    }
}

// Without a pick there is nothing to judge the word against, so neither counter, message nor sound
// may change.
void TestGame::clickWithoutPickDoesNothing()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran."), {2});
    clickWord(w, QStringLiteral("cat"));
    QCOMPARE(IncorrectWordCount, 0);
    QCOMPARE(WordsToGoCount, 1);
    QCOMPARE(w->AnswerLabel->text(), App::kMsgClick());
    QVERIFY(played.isEmpty());
}

void TestGame::feedbackColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("light right") << false << true << QColor(0x1E4C85);
    QTest::newRow("dark right") << true << true << QColor(0x00FF00);
    QTest::newRow("light wrong") << false << false << QColor(0xFF0000);
    QTest::newRow("dark wrong") << true << false << QColor(0xFF0000);
}

void TestGame::feedbackColours()
{
    QFETCH(bool, dark);
    QFETCH(bool, right);
    QFETCH(QColor, colour);
    MainWindow *w = windowWithPassage(QStringLiteral("A cat and a dog."), {2, 5});
    // The palette turns dark after the window is built, so the feedback colour has to be chosen
    // from the palette in force at the click.
    if (dark) {
        QPalette p;
        p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        p.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(p);
    }
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    // "dog" is the answer of blank 2, so it is a wrong word for the picked blank 1.
    clickWord(w, right ? QStringLiteral("cat") : QStringLiteral("dog"));
    QCOMPARE(w->AnswerLabel->palette().color(QPalette::WindowText), colour);
}

void TestGame::lastBlankEndsGame()
{
    // Blank 1 right at once; blank 2 (dog) after fox and hen.
    MainWindow *w = windowWithPassage(QStringLiteral("A cat, a dog, a fox, a hen."), {2, 4});
    // Set running by hand so that the check after the game can see it being stopped.
    starttimer = true;
    QString score, wrong, percent;
    // Called when the next dialog is run, which happens inside the click on the last word. The
    // sheet's fields are copied here, while it is certain to exist, and the captured locals are
    // still alive.
    dialogs->execAnswers << [&](QDialog *d) {
        auto *sheet = qobject_cast<ReportWnd *>(d);
        if (sheet) {
            score = sheet->CorrectEF->text();
            wrong = sheet->IncorrectEF->text();
            percent = sheet->PercentageEF->text();
        }
        return int(QDialog::Accepted);
    };
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    clickWord(w, QStringLiteral("cat"));
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{2}")) + 1)));
    // One blank is still open, so no result sheet may have appeared yet.
    QVERIFY(dialogs->execTitles.isEmpty());
    // The wrong words are plain words of the passage but not in the list.
    w->WordListBox->insertRow(0);
    w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("fox")));
    w->WordListBox->insertRow(0);
    w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("hen")));
    clickWord(w, QStringLiteral("fox"));
    clickWord(w, QStringLiteral("hen"));
    // Only the sounds of the final placement are of interest from here on.
    played.clear();
    clickWord(w, QStringLiteral("dog"));

    QCOMPARE(shown(w), QStringLiteral("A cat, a dog, a fox, a hen."));
    // Only blanks with wrong tries are reported, so "cat", right at once, has no line.
    QCOMPARE(ReportString, QStringLiteral("dog - fox, hen") + LineEnd);
    QCOMPARE(dialogs->execTitles, QStringList{"Vantoli Player Report"});
    QVERIFY(!starttimer); // the result sheet stops the clock
    // Counting blanks right at the first try would give 1. The figure fits 2 blanks less 2 wrong
    // tries instead, which leaves 0 of 2.
    QCOMPARE(score, QStringLiteral("0/2"));
    QCOMPARE(wrong, QStringLiteral("2"));
    QCOMPARE(percent, QStringLiteral(".0 %"));
    // At the end of a game the counter is blanked and does not show "0".
    QVERIFY(w->WordsLeftLabel->text().isEmpty());
    // The placement's own feedback follows the sheet.
    QCOMPARE(played, (QStringList{"Clapping.wav", "CorrectSnd.mp3"}));
    QCOMPARE(w->AnswerLabel->text(), QStringLiteral("Correct word placement!"));
    QVERIFY(!ReportWnd::exists() || !ReportWnd::isOpenAndVisible());
}

void TestGame::gameWithoutSoundStillEnds()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran."), {2});
    Playsound = false;
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    clickWord(w, QStringLiteral("cat"));
    // Only the result sheet's applause for a perfect game, which plays whatever the setting.
    QCOMPARE(played, QStringList{"Clapping.wav"});
    QCOMPARE(ReportString, QString()); // right at the first try
    // No answer was queued for this dialog, so the provider closes the sheet by itself.
    QCOMPARE(dialogs->execTitles.size(), 1);
    QVERIFY(w->WordsLeftLabel->text().isEmpty());
}

// Two cases with no words to go: without a passage the game has not begun and no sheet appears,
// while a passage that has text but no blanks is finished as soon as it is shown.
void TestGame::emptyPassageEndsNothing()
{
    ResetAllForTesting();
    MainWindow *w = freshWindow();
    w->UpdateDisplay(true, false);
    QCOMPARE(w->WordsLeftLabel->text(), QStringLiteral("0"));
    QCOMPARE(w->DoneMessageLabel->text(), QStringLiteral("Words Left!"));
    QVERIFY(dialogs->execTitles.isEmpty());
    // A passage without blanks ends at once.
    w = windowWithPassage(QStringLiteral("Nothing to fill."), {});
    QCOMPARE(dialogs->execTitles.size(), 1);
    // No word was placed, so no placement feedback takes the place of this message, as it does in
    // lastBlankEndsGame().
    QCOMPARE(w->AnswerLabel->text(), QStringLiteral("CONGRATULATIONS YOU DID IT!"));
}

// A pick stores character positions in the shown text. Once that text is replaced they point at
// other characters, so the pick has to go.
void TestGame::rebuildClearsStalePick()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran, a dog sat."), {2, 6});
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{2}")) + 1)));
    QVERIFY(w->WordToMatch);
    w->ResetWords();
    QVERIFY(!w->WordToMatch);
    // Text put back by a game reader makes a pick stale too.
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{2}")) + 1)));
    w->ClozePassageEditField->setPlainText(QStringLiteral("Other text {2}________________"));
    QVERIFY(!w->WordToMatch);
    clickWord(w, QStringLiteral("dog"));
    QCOMPARE(shown(w), QStringLiteral("Other text {2}________________"));
}

// Control with a press on a blank starts a text capture instead of a pick. While grabtext is set,
// a new selection in the passage is copied to talkstring.
void TestGame::controlPressCapturesSelection()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran, a dog sat."), {2});
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1), Qt::ControlModifier));
    QVERIFY(!w->WordToMatch);
    QVERIFY(w->grabtext);
    QVERIFY(w->AnswerLabel->text().isEmpty());
    QTextCursor c(w->ClozePassageEditField->document());
    c.setPosition(int(shown(w).indexOf(QStringLiteral("dog"))));
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    // The selection is set from code, without a mouse event, so the capture must react to the
    // change of selection itself.
    w->ClozePassageEditField->setTextCursor(c);
    QCOMPARE(w->talkstring, QStringLiteral("dog"));
    // Picking a blank ends the capture.
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    QVERIFY(!w->grabtext);
}

// Plays a wrong and a right word first, so that counters, results, list and passage all have
// something to undo.
void TestGame::resetStartsOver()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat and a dog ran far."), {2, 5}, 0, 0, 1);
    const QString fresh = shown(w);
    QVERIFY(pressOn(w, int(fresh.indexOf(QStringLiteral("{1}")) + 1)));
    clickWord(w, QStringLiteral("dog"));
    clickWord(w, QStringLiteral("cat"));
    // Planted values: neither the clock nor the report was changed by the play above, so the test
    // gives the reset something to clear.
    ptime = 42;
    ReportString = QStringLiteral("old");
    w->ResetWords();
    QCOMPARE(shown(w), fresh);
    QCOMPARE(IncorrectWordCount, 0);
    QCOMPARE(w->IncorrectLabel->text(), QStringLiteral("0"));
    QCOMPARE(WordsToGoCount, 2);
    // The answers are built anew. Had the reset appended to them, there would be 4.
    QCOMPARE(AnswerWords.upperBound(), 2);
    QCOMPARE(AnswerResults.at(1), QString());
    // Filling a blank cleared its flag in WordStatus; the saved copy is what brings it back.
    QVERIFY(WordStatus == WordStatusSaved);
    // Two answers and the one extra word.
    QCOMPARE(w->WordListBox->rowCount(), 3);
    QVERIFY(column(w, 0).contains(QStringLiteral("cat")));
    QCOMPARE(ptime, 0);
    QVERIFY(ReportString.isEmpty());
}

// Supplies main() with a QApplication, as widgets need one. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGame)
#include "tst_game.moc"
