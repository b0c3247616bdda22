/*
 * Checks what is spoken when the reader clicks in the passage or double-clicks the word list. A
 * test shows a passage in a newly opened window, usually sets myspeak to 1, then sends a click by
 * character position or calls the list's handler. The outcome is read from f.speech, a fake that
 * records the texts said, the voices set and the number of stops. Its speaking flag decides
 * whether the next click speaks or stops, so the order of clicks matters.
 */
#include "walkfixture.h"

#include "app/app.h"

#include <QTableWidget>

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PassageWindow::setUpRun(); }
    // Qt Test runs init and cleanup around each data row too, so every row can compare the fake's
    // records with exact lists and counts.
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void sentenceWalk_data();
    void sentenceWalk();
    void clickWhileSpeakingOnlyStops();
    void blankClickSpeaksNothingAndStopsNothing();
    void withoutSpeechModeOnlySelects();
    void listDoubleClick_data();
    void listDoubleClick();
    void doubleClickBelowTheRowsSpeaksThePassage();

private:
    PassageWindow f;
};

void TestSpeech::sentenceWalk_data()
{
    QTest::addColumn<QString>("text");
    // click is a character index into text. said can differ from selection: underscores are
    // dropped, or the hint stands in when nothing is selected.
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("said");
    const QString hint = QStringLiteral("Click on the text and I will read to the end of the sentence");
    QTest::newRow("first word") << "The cat sat. The dog ran." << 1 << "The cat sat" << "The cat sat";
    // Index 5 is the "a" of "cat": the walk goes back to the word's start at 4, then on to the
    // full stop at 11, which is left out.
    QTest::newRow("later word") << "The cat sat. The dog ran." << 5 << "cat sat" << "cat sat";
    QTest::newRow("second sentence") << "The cat sat. The dog ran." << 18 << "dog ran" << "dog ran";
    QTest::newRow("on a space") << "The cat sat." << 3 << "cat sat" << "cat sat";
    // Only a full stop ends the walk; the question mark at index 3 is passed over.
    QTest::newRow("question runs on") << "Why? Then stop. More" << 0 << "Why? Then stop" << "Why? Then stop";
    QTest::newRow("no full stop at the end") << "Why? Then stop. More words" << 17 << "More words" << "More words";
    // Index 3 is the full stop itself with a space before it, so there is no text to select.
    QTest::newRow("full stop after a space") << "Go . Now" << 3 << "" << hint;
    QTest::newRow("after a final space") << "Hi. " << 4 << "" << hint;
    QTest::newRow("line break starts") << "One.\nTwo three. Four" << 6 << "Two three" << "Two three";
    QTest::newRow("blank inside, underscores dropped") << "The {1}____ sat. End" << 1 << "The {1}____ sat" << "The {1} sat";
    // Only the spoken text loses its opening quote; the quote after "Stop?" lies inside and stays.
    QTest::newRow("quotes trimmed") << "\"Stop?\" he said. Then" << 1 << "\"Stop?\" he said" << "Stop?\" he said";
    // Hint style 2: a later underscore starts after the space, so it is text.
    QTest::newRow("later underscore of a spaced blank") << "A {1}_ _ _ b. C" << 7 << "_ _ b" << "  b";
}

void TestSpeech::sentenceWalk()
{
    QFETCH(QString, text);
    QFETCH(int, click);
    QFETCH(QString, selection);
    QFETCH(QString, said);
    f.show(text);
    f.w->myspeak = 1;
    const QPoint p = f.at(click);
    f.w->GetWord(p.x(), p.y());
    QCOMPARE(f.selection(), selection);
    QCOMPARE(f.speech->said, QStringList{said});
    // A one-element list also proves that the voice is set just once per click.
    QCOMPARE(f.speech->voicesSet, QStringList{"en_US/slt"});
}

void TestSpeech::clickWhileSpeakingOnlyStops()
{
    f.show(QStringLiteral("The cat sat. The dog ran."));
    f.w->myspeak = 1;
    const QPoint p = f.at(1);
    f.w->GetWord(p.x(), p.y());
    f.w->GetWord(p.x(), p.y());
    QCOMPARE(f.speech->said.size(), 1);
    QCOMPARE(f.speech->stops, 1);
    // The stop has ended the speaking state, so the same click speaks again.
    f.w->GetWord(p.x(), p.y());
    QCOMPARE(f.speech->said.size(), 2);
}

void TestSpeech::blankClickSpeaksNothingAndStopsNothing()
{
    f.show(QStringLiteral("The {1}____ sat."));
    f.w->myspeak = 1;
    // Set by hand so that a click wrongly taken for text would show up as a stop. Index 5 is the
    // digit inside "{1}".
    f.speech->speaking = true;
    const QPoint p = f.at(5);
    f.w->GetWord(p.x(), p.y());
    QVERIFY(f.speech->said.isEmpty());
    QCOMPARE(f.speech->stops, 0);
}

void TestSpeech::withoutSpeechModeOnlySelects()
{
    f.show(QStringLiteral("The cat sat. The dog ran."));
    const QPoint p = f.at(5);
    f.w->GetWord(p.x(), p.y());
    // The picked text is kept even with speech off, ready for when the mode is turned on.
    QCOMPARE(f.w->talkstring, QStringLiteral("cat sat"));
    QVERIFY(f.speech->said.isEmpty());
}

void TestSpeech::listDoubleClick_data()
{
    QTest::addColumn<bool>("selectRow");
    QTest::addColumn<QString>("passage");
    QTest::addColumn<QStringList>("said");
    // Words from the list are spoken as they stand, underscore included, unlike a sentence picked
    // in the passage.
    QTest::newRow("the word") << true << "The {1}____ sat." << QStringList{"dog_"};
    QTest::newRow("no row: the passage") << false << "The {1}____ sat." << QStringList{"The {1}____ sat."};
    QTest::newRow("no row, no passage: the hint") << false << ""
        << QStringList{"Click on the text and I will read to the end of the sentence"};
}

void TestSpeech::listDoubleClick()
{
    QFETCH(bool, selectRow);
    QFETCH(QString, passage);
    QFETCH(QStringList, said);
    f.show(passage);
    f.w->WordListBox->setRowCount(1);
    f.w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("dog_")));
    if (selectRow)
        f.w->WordListBox->selectRow(0);
    f.w->myspeak = 1;
    f.w->WordListBox_DoubleClick();
    QCOMPARE(f.speech->said, said);
    // A second double-click while it speaks only stops.
    f.w->WordListBox_DoubleClick();
    QCOMPARE(f.speech->said, said);
    QCOMPARE(f.speech->stops, 1);
}

void TestSpeech::doubleClickBelowTheRowsSpeaksThePassage()
{
    f.show(QStringLiteral("Rain fell on the {1}____."));
    // One row at a time, as the play window's list has it.
    f.w->WordListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    f.w->WordListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    f.w->WordListBox->setRowCount(1);
    f.w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("roof")));
    // The row is selected beforehand, so hearing the passage shows that an existing selection does
    // not decide what is spoken.
    f.w->WordListBox->selectRow(0);
    f.w->myspeak = 1;
    // The rectangle is in viewport coordinates, so the clicks below go to the viewport and not to
    // the list itself.
    const QRect cell = f.w->WordListBox->visualItemRect(f.w->WordListBox->item(0, 0));
    auto doubleClick = [&](QPoint at) {
        QTest::mouseClick(f.w->WordListBox->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f.w->WordListBox->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(cell.center() + QPoint(0, 200));
    QCOMPARE(f.speech->said, QStringList{"Rain fell on the {1}____."});

    // Still speaking, the fake would make the next double-click a mere stop.
    f.speech->speaking = false;
    doubleClick(cell.center());
    QCOMPARE(f.speech->said.last(), QStringLiteral("roof"));
}

// The class is declared in a .cpp file, so the moc output must be included here for its Q_OBJECT
// to link.
QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
