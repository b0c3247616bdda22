// The passage builder: items, every n-th word removed, blank texts.
#include "model/passagebuilder.h"
#include "model/passagerecord.h"

#include <QtTest>

// Checks how a text becomes a passage: ParseText splits it into items, RemoveNthWord marks words
// as removed, and UpdateEditedWords writes numbered blanks into the shown list. The written list
// stays as it was, so both can be compared at each stage. The last pair of slots checks that
// PassageBuilder::measure predicts the counts and byte sizes which the real build and hand-over
// produce.
class TestPassageBuilder : public QObject {
    Q_OBJECT
private slots:
    void build_data();
    void build();
    void everyNthWord_data();
    void everyNthWord();
    void renumberingIsRepeatable();
    void measureAgreesWithTheBuild_data();
    void measureAgreesWithTheBuild();
};

namespace {
// Copies one of the two item lists into a plain QStringList for comparing. The record's lists
// count from 1, so the loop runs from 1 up to and including TotalWordCount.
QStringList items(const ClozeDataClass &d, bool shown = false)
{
    QStringList out;
    for (qint64 i = 1; i <= d.TotalWordCount; ++i)
        out << (shown ? d.EditedWords.at(i) : d.Words.at(i));
    return out;
}
const QString kBlank = QStringLiteral("________________");
} // namespace

void TestPassageBuilder::build_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("expectedItems");
    QTest::addColumn<QStringList>("expectedShown");

    // n counts words and not items: "cat" is the second word but the third item. Blanks have their
    // own numbering, so it becomes "{1}".
    QTest::newRow("sentence, every second word")
        << "The cat sat." << 2 << QStringList{"The", " ", "cat", " ", "sat", "."}
        << QStringList{"The", " ", "{1}" + kBlank, " ", "sat", "."};
    // The last word has no delimiter after it, so the end of the text must close it, and it must
    // still be removable.
    QTest::newRow("ends with a word")
        << "The cat sat" << 3 << QStringList{"The", " ", "cat", " ", "sat"}
        << QStringList{"The", " ", "cat", " ", "{1}" + kBlank};
    // There is one word and n is 7, so nothing is removed. Each leading space stays an item of its
    // own.
    QTest::newRow("leading delimiters kept")
        << "  (Yes)" << 7 << QStringList{" ", " ", "(", "Yes", ")"}
        << QStringList{" ", " ", "(", "Yes", ")"};
    QTest::newRow("apostrophe, hyphen, tab and curly quotes are word characters")
        << "don't A-B x\ty \u201Chi\u201D a\u2014b" << 99
        << QStringList{"don't", " ", "A-B", " ", "x\ty", " ", "\u201Chi\u201D", " ", "a\u2014b"}
        << QStringList{"don't", " ", "A-B", " ", "x\ty", " ", "\u201Chi\u201D", " ", "a\u2014b"};
    QTest::newRow("paragraph breaks are items, a blank line two")
        << "Hello\rWorld\r\rEnd" << 1
        << QStringList{"Hello", "\r", "World", "\r", "\r", "End"}
        << QStringList{"{1}" + kBlank, "\r", "{2}" + kBlank, "\r", "\r", "{3}" + kBlank};
    QTest::newRow("every delimiter of the rule")
        << "a,b)c(d:e;f.g!h?i\"j" << 99
        << QStringList{"a", ",", "b", ")", "c", "(", "d", ":", "e", ";", "f", ".", "g", "!", "h",
                       "?", "i", "\"", "j"}
        << QStringList{"a", ",", "b", ")", "c", "(", "d", ":", "e", ";", "f", ".", "g", "!", "h",
                       "?", "i", "\"", "j"};
    // With no words there is nothing to remove, even though n 0 otherwise removes every word.
    QTest::newRow("delimiters only") << ". . ." << 0 << QStringList{".", " ", ".", " ", "."}
                                     << QStringList{".", " ", ".", " ", "."};
    QTest::newRow("empty") << "" << 7 << QStringList{} << QStringList{};
    QTest::newRow("letters outside ASCII, one word each")
        << "Bären über Straße" << 2 << QStringList{"Bären", " ", "über", " ", "Straße"}
        << QStringList{"Bären", " ", "{1}" + kBlank, " ", "Straße"};
}

void TestPassageBuilder::build()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QStringList, expectedItems);
    QFETCH(QStringList, expectedShown);

    auto data = PassageBuilder::ParseText(text);
    QCOMPARE(items(*data), expectedItems);
    QCOMPARE(data->TotalWordCount, expectedItems.size());
    // Splitting loses nothing: the items joined together give back the text, delimiters included.
    QCOMPARE(items(*data).join(QString()), text);
    // A fresh parse: nothing removed yet, shown equals written, options at their defaults.
    QCOMPARE(items(*data, true), expectedItems);
    QCOMPARE(data->SelectedWordCount, 0);
    QCOMPARE(data->Randomize, 3);
    QCOMPARE(data->MissingWordDisplayOptions, 0);

    qint64 previous = 0;
    // RemovedWordCount counts all words found, even now that none is removed. For word k,
    // WordPositions holds the item position and TaggedWords the text. The neighbour check below
    // needs its second half because the item after the last one reads as empty, and IsWord accepts
    // empty text.
    for (qint64 k = 1; k <= data->RemovedWordCount; ++k) {
        const qint64 p = data->WordPositions.at(k);
        QVERIFY(p > previous);
        previous = p;
        QCOMPARE(data->Words.at(p), data->TaggedWords.at(k));
        QVERIFY(!data->WordStatus.at(k));
        // Words are never neighbours.
        QVERIFY(!Globals::IsWord(data->Words.at(p + 1)) || p == data->TotalWordCount);
    }
    QCOMPARE(data->TaggedWords.upperBound(), data->RemovedWordCount);

    PassageBuilder::RemoveNthWord(*data, n);
    QCOMPARE(items(*data, true), expectedShown);
    // Removing words changes only the shown list. The written list must survive, since the
    // original text of a blank is still needed from it.
    QCOMPARE(items(*data), expectedItems);
}

void TestPassageBuilder::everyNthWord_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("removed");
    // 7 and 14 are the multiples of 7 up to 20; the next one, 21, lies past the last word.
    QTest::newRow("7 of 20") << 7 << QList<int>{7, 14};
    QTest::newRow("1 removes all") << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // An n of 0 acts like 1. The builder must handle it before any division or remainder by n.
    QTest::newRow("0 removes all") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    QTest::newRow("99 removes none") << 99 << QList<int>{};
    QTest::newRow("20 removes the last") << 20 << QList<int>{20};
}

void TestPassageBuilder::everyNthWord()
{
    QFETCH(int, n);
    QFETCH(QList<int>, removed);
    QStringList words;
    for (int k = 1; k <= 20; ++k)
        words << QStringLiteral("w%1").arg(k);
    // Items and word numbers differ here: with single spaces between them, word k is item 2k - 1,
    // which is why the loop goes through WordPositions.
    auto data = PassageBuilder::ParseText(words.join(QLatin1Char(' ')) + QLatin1Char('.'));
    PassageBuilder::RemoveNthWord(*data, n);
    QCOMPARE(data->SelectedWordCount, removed.size());
    // Counts the blanks met so far. It rises only for a removed word, as just one branch of the
    // conditional is evaluated, so with n 7 word 14 is expected to show "{2}".
    int blank = 0;
    for (qint64 k = 1; k <= 20; ++k) {
        const bool isRemoved = removed.contains(int(k));
        QCOMPARE(data->WordStatus.at(k), isRemoved);
        const QString shown = data->EditedWords.at(data->WordPositions.at(k));
        QCOMPARE(shown, isRemoved ? QStringLiteral("{%1}").arg(++blank) + kBlank
                                  : QStringLiteral("w%1").arg(k));
    }
}

void TestPassageBuilder::renumberingIsRepeatable()
{
    // With n 2, the words two, four and six become blanks 1, 2 and 3.
    auto data = PassageBuilder::ParseText(QStringLiteral("one two three four five six"));
    PassageBuilder::RemoveNthWord(*data, 2);
    const QStringList once = items(*data, true);
    // A second update must start from the statuses and not from its own earlier output; otherwise
    // the count would grow from 3 to 6 or the numbers would run on.
    PassageBuilder::UpdateEditedWords(*data);
    QCOMPARE(items(*data, true), once);
    QCOMPARE(data->SelectedWordCount, 3);
    // Un-removing a word gives it back its text and closes the gap in the numbering.
    data->WordStatus.set(2, false);
    // Word 2 is kept again, so "four" moves from blank 2 to blank 1 and "six" from 3 to 2.
    PassageBuilder::UpdateEditedWords(*data);
    QCOMPARE(items(*data, true), (QStringList{"one", " ", "two", " ", "three", " ", "{1}" + kBlank,
                                              " ", "five", " ", "{2}" + kBlank}));
}

// The rows aim at places where a byte count made without building could drift from the real text:
// the digits of blank numbers, characters of several bytes, broken surrogate pairs and the "^^"
// mark.
void TestPassageBuilder::measureAgreesWithTheBuild_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QStringList many;
    for (int k = 1; k <= 120; ++k)
        many << QStringLiteral("w%1").arg(k);
    // A high surrogate before "a" and a low one before "b", neither with its partner. When such a
    // word is removed, the half is its first character, which style 1 shows.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("a ") + QChar(0xDC00) + QStringLiteral("b");
    QTest::newRow("sentence, every second word") << "The cat sat on the mat." << 2;
    // All 120 words are removed, so the numbers run through 1 to 9, 10 to 99 and 100 to 120 and
    // the braces take three, four and five bytes.
    QTest::newRow("blank numbers of one to three digits") << many.join(QLatin1Char(' ')) << 1;
    QTest::newRow("letters of two and three bytes") << "B\u00e4ren \u00fcber Stra\u00dfe \u20acuro" << 1;
    // Each of these characters is two UTF-16 units and four UTF-8 bytes, so neither units nor
    // characters can stand in for bytes.
    QTest::newRow("letters outside the BMP") << "\U0001D538\U0001D539 \U0001F600x" << 1;
    QTest::newRow("unpaired surrogates, removed") << lone << 1;
    QTest::newRow("unpaired surrogates, kept") << lone << 99;
    // The hand-over turns a lone "^^" item into the line end, so a kept one is not shown as typed
    // and its size must be counted after that change.
    QTest::newRow("a typed ^^, kept") << "a ^^ b ^^" << 99;
    // n 2 takes the second and fourth words, which are both "^^" items.
    QTest::newRow("a typed ^^, removed") << "a ^^ b ^^" << 2;
    QTest::newRow("paragraph breaks") << "Hello\rWorld\r\rEnd" << 2;
    // Tab and line feed do not split words, so this text has two words: the first runs from x to
    // z.
    QTest::newRow("tab and line feed inside words") << "x\ty\nz w" << 1;
    QTest::newRow("delimiters only") << ". . ." << 1;
    QTest::newRow("n 0 removes every word") << "a b c" << 0;
    QTest::newRow("empty") << "" << 7;
}

// Measures first, then builds the same text the long way and compares. For "The cat sat on the
// mat." with n 2 the blanks are cat, on and mat, leaving 15 of 23 bytes. Style 0 adds three blanks
// of 19 bytes for 72, style 1 one letter each for 75, and style 2 adds 8, 6 and 8 for 37.
void TestPassageBuilder::measureAgreesWithTheBuild()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    const PassageBuilder::Measure m = PassageBuilder::measure(text, n);
    auto data = PassageBuilder::ParseText(text);
    PassageBuilder::RemoveNthWord(*data, n);
    QCOMPARE(m.items, data->TotalWordCount);
    QCOMPARE(m.words, data->RemovedWordCount);
    QCOMPARE(m.blanks, data->SelectedWordCount);
    // The shown passage as the hand-over makes it, in each hint style.
    for (int style = 0; style <= 2; ++style) {
        // The same record is handed over three times, so the model is emptied to keep one style's
        // result out of the next.
        Globals::ResetAllForTesting();
        data->MissingWordDisplayOptions = style;
        Globals::takePassage(toPassageRecord(*data), Globals::BlankRebuild::RemovedWordsOnly);
        QString shown;
        for (const QString &item : Globals::EditedWords)
            shown += item;
        // Sizes are UTF-8 bytes, and the hint style is the index into shownBytes.
        QCOMPARE(m.shownBytes[size_t(style)], shown.toUtf8().size());
    }
}

QTEST_MAIN(TestPassageBuilder)
#include "tst_passagebuilder.moc"
