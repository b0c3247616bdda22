// The one hand-over of a passage into the model, and the editor's record as a
// passage record.
#include "model/globals.h"
#include "model/passagebuilder.h"
#include "model/passagerecord.h"

#include <QImage>
#include <QThreadPool>
#include <QtTest>

using namespace Globals;
using Rule = Globals::BlankRebuild;
// Lets the rebuild rule be used as a test column, through the shorter alias Rule.
Q_DECLARE_METATYPE(Globals::BlankRebuild)

namespace {
const QString U16(16, QLatin1Char('_'));

// "The {x cat." / "A dog ^^^" with cat and dog removed; "{x" is a kept word
// typed with a brace.
PassageRecord record(int hint)
{
    PassageRecord r;
    r.Randomize = 2;
    r.DummyWordCount = 4;
    r.MissingWordDisplayOptions = hint;
    r.Words = {"The", " ", "{x", " ", "cat", ".", "^^", "A", " ", "dog", " ", "^^^"};
    r.EditedWords = r.Words;
    // These are plain zero-based Qt lists, so index 4 is item 5, "cat", and index 9 is item 10,
    // "dog". WordPositions below counts from 1 and names the same items as 5 and 10.
    r.EditedWords[4] = "{1}" + U16;
    r.EditedWords[9] = "{2}" + U16;
    r.WordStatus = {false, false, true, false, true, false};
    // One entry per word, in step with WordStatus. Item 7, the "^^", is missing here because it is
    // a paragraph break and not a word.
    r.WordPositions = {1, 3, 5, 8, 10, 12};
    return r;
}

// Turns a one-based model list into a zero-based QStringList, so position k is found at index k -
// 1.
QStringList entries(const List<QString> &list)
{
    return QStringList(list.begin(), list.end());
}

// Everything a hand-over leaves in the model.
struct Model {
    QStringList words, shown, tagged, answers, results;
    QList<bool> status, saved;
    QList<qint64> positions;
    qint64 total = 0, removed = 0, blanks = 0, toGo = 0, order = 0, extra = 0, hint = 0;
    bool loaded = false;
    static Model take()
    {
        // The values fill the members by position. A new member has to be added at the same place
        // in both lists, or counts of the same type would swap without an error.
        return {entries(Words), entries(EditedWords), entries(TaggedWords), entries(AnswerWords),
                entries(AnswerResults), QList<bool>(WordStatus.begin(), WordStatus.end()),
                QList<bool>(WordStatusSaved.begin(), WordStatusSaved.end()),
                QList<qint64>(WordPositions.begin(), WordPositions.end()), TotalWordCount,
                RemovedWordCount, SelectedWordCount, WordsToGoCount, Randomize, DummyWordCount,
                MissingWordDisplayOptions, ClozeLoaded};
    }
    // The defaulted comparison covers every member, so an added one is compared without further
    // work.
    bool operator==(const Model &) const = default;
};
} // namespace

// Checks the step that moves a passage into the global model, by either of two ways: through a
// PassageRecord with a rule for rebuilding blanks, or straight from the editor's ClozeDataClass.
// The first slots fix what a record leaves in the model, the next ones run text through ParseText,
// RemoveNthWord and toPassageRecord, and a later one demands that both ways end in the same state.
// The last slot checks that a discarded passage empties the lists and frees its record.
class TestPassageRecord : public QObject {
    Q_OBJECT
private slots:
    void init();
    void takePassage_data();
    void takePassage();
    void countsComeFromTheLists();
    void editorHandOver_data();
    void editorHandOver();
    void dummyWordsCutTowardZero_data();
    void dummyWordsCutTowardZero();
    void sharedHandOverEqualsCopyingOne_data();
    void sharedHandOverEqualsCopyingOne();
    void discardEmptiesTheModel();
};

// Qt Test calls this before each test and each data row, so no row sees the passage of the one
// before.
void TestPassageRecord::init() { ResetAllForTesting(); }

void TestPassageRecord::takePassage_data()
{
    // The rule decides which shown items are rebuilt for the hint style: every item with a brace,
    // only the words marked as removed, or none. The kept word "{x" is what tells the first two
    // apart.
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("kept");   // the shown "{x"
    QTest::addColumn<QString>("blank1"); // the shown cat
    QTest::addColumn<QString>("blank2"); // the shown dog
    QTest::newRow("reader, hint 0") << Rule::BraceItems << 0 << "{x" << "{1}" + U16 << "{2}" + U16;
    // By this rule the kept "{x" is treated as a blank. The text before any underscore stays, then
    // comes the word's first character, again a brace, and then 16 underscores.
    QTest::newRow("reader, hint 1 rebuilds every brace item")
        << Rule::BraceItems << 1 << "{x{" + U16 << "{1}c" + U16 << "{2}d" + U16;
    // "{x" has two characters, so two underscores follow the text that is already there.
    QTest::newRow("reader, hint 2") << Rule::BraceItems << 2 << "{x_ _" << "{1}_ _ _" << "{2}_ _ _";
    // An unknown style builds empty text, so every item this rule touches is shown as nothing.
    QTest::newRow("reader, unknown hint") << Rule::BraceItems << 9 << "" << "" << "";
    QTest::newRow("editor, hint 1 keeps a typed brace")
        << Rule::RemovedWordsOnly << 1 << "{x" << "{1}c" + U16 << "{2}d" + U16;
    QTest::newRow("editor, hint 2") << Rule::RemovedWordsOnly << 2 << "{x" << "{1}_ _ _" << "{2}_ _ _";
    // The hint is 1, yet no first letter appears: with no rebuilding, the saved shown texts are
    // taken over unchanged.
    QTest::newRow("game, shown as saved") << Rule::None << 1 << "{x" << "{1}" + U16 << "{2}" + U16;
}

void TestPassageRecord::takePassage()
{
    QFETCH(Rule, rule);
    QFETCH(int, hint);
    QFETCH(QString, kept);
    QFETCH(QString, blank1);
    QFETCH(QString, blank2);
    // The picture and the old report are set so that the test can see the one survive and the
    // other being cleared.
    Clipart = QImage(2, 2, QImage::Format_RGB32);
    ReportString = "old report";
    IncorrectWordCount = 0;

    Globals::takePassage(record(hint), rule);

    QCOMPARE(Randomize, 2);
    QCOMPARE(DummyWordCount, 4);
    QCOMPARE(MissingWordDisplayOptions, hint);
    QCOMPARE(TotalWordCount, 12);
    QCOMPARE(RemovedWordCount, 6);
    // "^^" alone is a break in both lists; "^^^" is not.
    const QStringList words{"The", " ", "{x", " ", "cat", ".", LineEnd, "A", " ", "dog", " ", "^^^"};
    QCOMPARE(entries(Words), words);
    // The shown list differs from the written one in three places at most, the kept brace word and
    // the two blanks; the paragraph break is converted in both.
    QStringList shown = words;
    shown[2] = kept;
    shown[4] = blank1;
    shown[9] = blank2;
    QCOMPARE(entries(EditedWords), shown);
    // Built from WordPositions, so the break and the delimiters are not among the tagged words.
    QCOMPARE(entries(TaggedWords), (QStringList{"The", "{x", "cat", "A", "dog", "^^^"}));
    const QList<bool> statuses{false, false, true, false, true, false};
    QCOMPARE(QList<bool>(WordStatus.begin(), WordStatus.end()), statuses);
    QCOMPARE(QList<bool>(WordStatusSaved.begin(), WordStatusSaved.end()), statuses);
    QCOMPARE(QList<qint64>(WordPositions.begin(), WordPositions.end()), (QList<qint64>{1, 3, 5, 8, 10, 12}));
    // This counts the true statuses, 2 of 6, while RemovedWordCount above is the number of all
    // words.
    QCOMPARE(SelectedWordCount, 2);
    QCOMPARE(entries(AnswerWords), (QStringList{"cat", "dog"}));
    QCOMPARE(entries(AnswerResults), (QStringList{QString(), QString()}));
    QCOMPARE(WordsToGoCount, 2);
    QVERIFY(ClozeLoaded);
    QVERIFY(ReportString.isEmpty());
    QVERIFY(!Clipart.isNull()); // the caller's
    // The statuses are two lists, not one shared.
    WordStatus.set(3, false);
    QVERIFY(WordStatusSaved.at(3));
}

void TestPassageRecord::countsComeFromTheLists()
{
    // A record whose lists disagree (never one a reader or the editor makes)
    // still leaves the model's lists and counts in step.
    PassageRecord r = record(2);
    // The record now has 12 written items but 11 shown ones, and 7 word positions but only 4
    // statuses. Position 99 points past the last item.
    r.EditedWords.removeLast();
    r.WordStatus.removeLast();
    r.WordStatus.removeLast();
    r.WordPositions.append(99);
    Globals::takePassage(r, Rule::RemovedWordsOnly);
    QCOMPARE(TotalWordCount, 12);
    QCOMPARE(EditedWords.upperBound(), 12);
    // The written list sets the length, and the missing shown item is filled with empty text.
    QCOMPARE(EditedWords.at(12), QString());
    // The number of words follows WordPositions. The statuses are padded with false to 7, and the
    // word at position 99 gets empty text.
    QCOMPARE(RemovedWordCount, 7);
    QCOMPARE(WordStatus.upperBound(), 7);
    QCOMPARE(TaggedWords.upperBound(), 7);
    QCOMPARE(TaggedWords.at(7), QString());
    QCOMPARE(SelectedWordCount, 1); // a word without a status is no blank
    // The status of "dog" was one of the two removed, so only "cat" is left as an answer.
    QCOMPARE(entries(AnswerWords), QStringList{"cat"});
}

void TestPassageRecord::editorHandOver_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("hint");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("answers");
    // With n 2 the second and fourth words are removed. They are numbered 1 and 2 as blanks, and
    // each shows its own first letter.
    QTest::newRow("house as blank 2, first letter")
        << "My house is big" << 2 << 1 << QStringList{"My", " ", "{1}h" + U16, " ", "is", " ", "{2}b" + U16}
        << QStringList{"house", "big"};
    // "house" has five letters, hence five underscores.
    QTest::newRow("letter count") << "My house" << 2 << 2 << QStringList{"My", " ", "{1}_ _ _ _ _"}
                                  << QStringList{"house"};
    QTest::newRow("a typed brace word stays as typed")
        << "{x y" << 2 << 1 << QStringList{"{x", " ", "{1}y" + U16} << QStringList{"y"};
    QTest::newRow("paragraph breaks stay carriage returns")
        << "Hi\rthere" << 2 << 0 << QStringList{"Hi", "\r", "{1}" + U16} << QStringList{"there"};
    // The blank looks like any other, but its answer is the line end and not the two typed
    // characters.
    QTest::newRow("a typed ^^ word becomes the line end")
        << "a ^^ b" << 2 << 0 << QStringList{"a", " ", "{1}" + U16, " ", "b"} << QStringList{LineEnd};
    QTest::newRow("one word, no blank") << "Hello" << 7 << 0 << QStringList{"Hello"} << QStringList{};
    QTest::newRow("n 0 removes every word") << "a b" << 0 << 0 << QStringList{"{1}" + U16, " ", "{2}" + U16}
                                            << QStringList{"a", "b"};
}

void TestPassageRecord::editorHandOver()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(int, hint);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, answers);
    auto data = PassageBuilder::ParseText(text);
    PassageBuilder::RemoveNthWord(*data, n);
    // Setting the hint after the removal is enough: the record still holds style 0 blanks, and the
    // hand-over rebuilds them for the chosen style.
    data->MissingWordDisplayOptions = hint;
    const PassageRecord r = toPassageRecord(*data);
    QCOMPARE(r.Words.size(), data->TotalWordCount);
    QCOMPARE(r.WordPositions.size(), data->RemovedWordCount);

    Globals::takePassage(r, Rule::RemovedWordsOnly);
    QCOMPARE(entries(EditedWords), shown);
    QCOMPARE(entries(AnswerWords), answers);
    QCOMPARE(WordsToGoCount, answers.size());
    QCOMPARE(SelectedWordCount, answers.size());
    QCOMPARE(MissingWordDisplayOptions, hint);
    // 3 is the default of the editor's record, which must arrive in place of the global's own
    // start value.
    QCOMPARE(Randomize, 3);
}

// The editor holds this count as a double and the passage record as a whole number. Cutting toward
// zero makes -2.9 into -2, where rounding down would give -3.
void TestPassageRecord::dummyWordsCutTowardZero_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("whole") << 5.0 << 5LL;
    QTest::newRow("fraction") << 2.9 << 2LL;
    QTest::newRow("negative fraction") << -2.9 << -2LL;
    // Converting NaN or infinity to an integer is undefined in C++, so these values must be caught
    // before the cast and become 0.
    QTest::newRow("not a number") << qQNaN() << 0LL;
    QTest::newRow("infinite") << qInf() << 0LL;
}

void TestPassageRecord::dummyWordsCutTowardZero()
{
    QFETCH(double, typed);
    ClozeDataClass data;
    data.DummyWordCount = typed;
    QTEST(toPassageRecord(data).DummyWordCount, "expected");
}

void TestPassageRecord::sharedHandOverEqualsCopyingOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("hint");
    QTest::addColumn<bool>("breakCounts"); // a count that disagrees with its list
    // Nine words that combine the special cases: a typed brace, two "^^" items, a carriage return
    // and accented letters. n 2 removes the "^^" at word 8, and n 3 the one at word 3.
    const QString text = "{x The ^^ cat\rsat, on \u00e9t\u00e9 ^^ mat.";
    // Every hint, including the unknown 5, is combined with removing all words, some of them and
    // none.
    for (int hint : {0, 1, 2, 5}) {
        for (int n : {0, 2, 3, 99}) {
            QTest::addRow("hint %d, n %d", hint, n) << text << n << hint << false;
        }
    }
    QTest::newRow("counts that disagree with the lists") << text << 2 << 1 << true;
    QTest::newRow("no item") << "" << 7 << 0 << false;
}

void TestPassageRecord::sharedHandOverEqualsCopyingOne()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(int, hint);
    QFETCH(bool, breakCounts);
    auto data = PassageBuilder::ParseText(text);
    PassageBuilder::RemoveNthWord(*data, n);
    data->MissingWordDisplayOptions = hint;
    // Values other than the defaults, so a field that one of the two ways forgets to carry over
    // shows up in the comparison.
    data->Randomize = 1;
    data->DummyWordCount = 3.7;
    if (breakCounts)
        --data->TotalWordCount;

    Globals::takePassage(toPassageRecord(*data), Rule::RemovedWordsOnly);
    const Model copied = Model::take();
    // Without this reset, a direct hand-over that left something unset could pass on values from
    // the first one.
    ResetAllForTesting();
    // Copies taken before the direct hand-over, to be compared after the model's lists have been
    // changed.
    const QStringList recordWords = entries(data->Words);
    const QStringList recordShown = entries(data->EditedWords);
    Globals::takePassage(*data);
    QVERIFY(Model::take() == copied);

    // The model's lists are its own: playing changes none of the record's.
    for (qint64 k = 1; k <= WordStatus.upperBound(); ++k)
        WordStatus.set(k, false);
    // Position 1 is overwritten in both lists; if they still shared storage with the record, its
    // first item would change too.
    Words.set(1, QStringLiteral("changed"));
    EditedWords.set(1, QStringLiteral("changed"));
    QCOMPARE(entries(data->Words), recordWords);
    QCOMPARE(entries(data->EditedWords), recordShown);
    // The saved statuses must keep the state from the hand-over, although every entry of
    // WordStatus has just been set to false.
    QCOMPARE(QList<bool>(WordStatusSaved.begin(), WordStatusSaved.end()), copied.saved);
    // The record counts from 1 and the snapshot from 0, hence k - 1.
    for (qint64 k = 1; k <= data->RemovedWordCount; ++k)
        QCOMPARE(data->WordStatus.at(k), copied.status.value(k - 1));
}

void TestPassageRecord::discardEmptiesTheModel()
{
    auto data = PassageBuilder::ParseText(QStringLiteral("one two three"));
    PassageBuilder::RemoveNthWord(*data, 2);
    Globals::takePassage(*data);
    // Of three words only "two" is removed, so there is one answer; this shows the model was
    // filled before it is emptied.
    QCOMPARE(AnswerWords.upperBound(), 1);
    // A weak pointer watches the record without keeping it alive. The only strong pointer held
    // here is moved into the call below.
    const std::weak_ptr<ClozeDataClass> record = data;
    Globals::discardPassage(std::move(data));
    for (const List<QString> *list : {&Words, &EditedWords, &TaggedWords, &AnswerWords, &AnswerResults})
        QCOMPARE(list->upperBound(), 0);
    QCOMPARE(WordPositions.upperBound(), 0);
    QCOMPARE(WordStatus.upperBound(), 0);
    QCOMPARE(WordStatusSaved.upperBound(), 0);
    // The old record goes with the lists, on the worker.
    QThreadPool::globalInstance()->waitForDone();
    // This can be checked only after the wait above, as the worker may still hold the record until
    // then.
    QVERIFY(record.expired());
}

QTEST_MAIN(TestPassageRecord)
#include "tst_passagerecord.moc"
