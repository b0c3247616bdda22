// From the text in the editor to the passage the play window shows: Apply on
// the sheet, in each hint style, through the builder and the hand-over.
#include "app/app.h"
#include "editor/editorinputs.h"
#include "editor/playeroptionswindow.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {
// Sixteen marks whatever the word's length, so styles 0 and 1 don't give the length away.
const QString k16 = QStringLiteral("________________");
// Notation for the expected blanks: style 0, style 1 (first letter), style 2 (one mark per letter).
QString B(int k) { return QStringLiteral("{%1}").arg(k) + k16; }
// The first letter is a string and not a QChar, because a letter outside the BMP takes two QChars.
QString F(int k, const QString &first) { return QStringLiteral("{%1}").arg(k) + first + k16; }
// Single spaces stand between the marks and none at the end: L(1, 3) is "{1}_ _ _" and L(1, 1) is
// "{1}_".
QString L(int k, int letters)
{
    QStringList marks;
    for (int i = 0; i < letters; ++i)
        marks << QStringLiteral("_");
    return QStringLiteral("{%1}").arg(k) + marks.join(QLatin1Char(' '));
}

// Puts the items 1 to count together with nothing between them, since spaces and punctuation are
// items themselves. Item numbers start at 1, and a count of 0 gives an empty string.
QString joined(const List<QString> &items, qint64 count)
{
    QString out;
    for (qint64 i = 1; i <= count; ++i)
        out += items.at(i);
    return out;
}

// Turns the program's list into a QStringList, so that QCOMPARE can set it against the expected
// answers.
QStringList entries(const List<QString> &list)
{
    QStringList out;
    for (const QString &s : list)
        out << s;
    return out;
}
} // namespace

// The application is started once and its main window serves all rows. Nothing is reset between
// rows, so each round sets the controls it relies on and clears App::ClozeModified itself before
// Apply.
class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyInEachHintStyle_data();
    void applyInEachHintStyle();
    void alphabeticalListOfRepeatedWords();

private:
    // A member and not a local variable, since HOME points to this folder for the whole run and
    // the folder is removed with the object.
    QTemporaryDir m_home;
};

void TestHandOver::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // Has to come before App::Startup(), which would otherwise run with the user's own home
    // folder.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Startup({});
    Globals::Playsound = false;
}

void TestHandOver::cleanupTestCase()
{
    App::ClozeModified = false;
    MainWindow::closeIfOpen();
}

void TestHandOver::applyInEachHintStyle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("shown"); // the passage in hint styles 0, 1 and 2
    QTest::addColumn<QStringList>("answers");

    // The words are The, cat, sat, so n = 2 takes "cat"; the next would be the fourth. The full
    // stop is no part of a word and stays.
    QTest::newRow("every second word")
        << "The cat sat." << 2 << QStringList{"The " + B(1) + " sat.", "The " + F(1, "c") + " sat.", "The " + L(1, 3) + " sat."}
        << QStringList{"cat"};
    // Eleven letters with ten different delimiters between them. Delimiters are not counted as
    // words, so the 2nd, 4th, 6th, 8th and 10th letters go: b, d, f, h, j.
    QTest::newRow("every delimiter is an item of its own")
        << "a,b)c(d:e;f.g!h?i\"j k" << 2
        << QStringList{"a," + B(1) + ")c(" + B(2) + ":e;" + B(3) + ".g!" + B(4) + "?i\"" + B(5) + " k",
                       "a," + F(1, "b") + ")c(" + F(2, "d") + ":e;" + F(3, "f") + ".g!" + F(4, "h") + "?i\"" + F(5, "j") + " k",
                       "a," + L(1, 1) + ")c(" + L(2, 1) + ":e;" + L(3, 1) + ".g!" + L(4, 1) + "?i\"" + L(5, 1) + " k"}
        << QStringList{"b", "d", "f", "h", "j"};
    // The three kinds of line end must give the same passage. CR LF counts as one break, and the
    // passage holds each break as "\r".
    for (const auto &[name, end] : {std::pair{"CR LF line ends", "\r\n"}, {"LF line ends", "\n"}, {"CR line ends", "\r"}}) {
        const QString e = QString::fromLatin1(end);
        QTest::newRow(name) << "Hello" + e + "World" + e + e + "End" << 2
                            << QStringList{"Hello\r" + B(1) + "\r\rEnd", "Hello\r" + F(1, "W") + "\r\rEnd",
                                           "Hello\r" + L(1, 5) + "\r\rEnd"}
                            << QStringList{"World"};
    }
    // The third word is "it's"; its apostrophe counts towards the length, so style 2 shows four
    // marks.
    QTest::newRow("apostrophes inside words")
        << "don't stop, it's fine" << 3
        << QStringList{"don't stop, " + B(1) + " fine", "don't stop, " + F(1, "i") + " fine", "don't stop, " + L(1, 4) + " fine"}
        << QStringList{"it's"};
    // The hyphen doesn't split the word and gets a mark of its own: 4 + 1 + 5 = 10.
    QTest::newRow("hyphenated word is one word")
        << "a well-known fact" << 2
        << QStringList{"a " + B(1) + " fact", "a " + F(1, "w") + " fact", "a " + L(1, 10) + " fact"}
        << QStringList{"well-known"};
    // A tab is no delimiter, so "one\ttwo" is a single word of 3 + 1 + 3 = 7 characters.
    QTest::newRow("a tab joins two words")
        << "one\ttwo three" << 1
        << QStringList{B(1) + " " + B(2), F(1, "o") + " " + F(2, "t"), L(1, 7) + " " + L(2, 5)}
        << QStringList{"one\ttwo", "three"};
    QTest::newRow("letters outside ASCII")
        << "Bären über Straße" << 2
        << QStringList{"Bären " + B(1) + " Straße", "Bären " + F(1, "ü") + " Straße", "Bären " + L(1, 4) + " Straße"}
        << QStringList{"über"};
    // Each of these characters takes two QChars, yet gets one mark in style 2, and style 1 shows
    // the whole character and not half of the pair.
    QTest::newRow("letters outside the BMP count once")
        << "\U0001D538\U0001D539 \U0001F600x" << 1
        << QStringList{B(1) + " " + B(2), F(1, "\U0001D538") + " " + F(2, "\U0001F600"), L(1, 2) + " " + L(2, 2)}
        << QStringList{"\U0001D538\U0001D539", "\U0001F600x"};
    // An n of 0 acts like an n of 1.
    QTest::newRow("n 0 removes every word")
        << "a b c" << 0 << QStringList{B(1) + " " + B(2) + " " + B(3), F(1, "a") + " " + F(2, "b") + " " + F(3, "c"),
                                       L(1, 1) + " " + L(2, 1) + " " + L(3, 1)}
        << QStringList{"a", "b", "c"};
    QTest::newRow("n 1 removes every word")
        << "(Yes) no" << 1 << QStringList{"(" + B(1) + ") " + B(2), "(" + F(1, "Y") + ") " + F(2, "n"), "(" + L(1, 3) + ") " + L(2, 2)}
        << QStringList{"Yes", "no"};
    const QString fifteen = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen.";
    // The expected texts come from replace(), which changes every occurrence, so the removed words
    // must appear just once in the text; "seventeen", for one, would spoil it.
    QTest::newRow("n 7 removes the 7th and 14th")
        << fifteen << 7
        << QStringList{QString(fifteen).replace("seven", B(1)).replace("fourteen", B(2)),
                       QString(fifteen).replace("seven", F(1, "s")).replace("fourteen", F(2, "f")),
                       QString(fifteen).replace("seven", L(1, 5)).replace("fourteen", L(2, 8))}
        << QStringList{"seven", "fourteen"};
    QTest::newRow("n more than the words removes none")
        << "Hello world" << 99 << QStringList{"Hello world", "Hello world", "Hello world"} << QStringList{};
    // A ^^ that stays becomes "\n" in the passage, while a typed line end becomes "\r".
    QTest::newRow("a kept ^^ is a line break")
        << "a ^^ b" << 99 << QStringList{"a \n b", "a \n b", "a \n b"} << QStringList{};
    // Here ^^ counts as the second word. Its answer is a single character, hence one mark in style
    // 2.
    QTest::newRow("a removed ^^ is a blank whose answer is the line end")
        << "a ^^ b" << 2 << QStringList{"a " + B(1) + " b", "a " + F(1, "\n") + " b", "a " + L(1, 1) + " b"}
        << QStringList{"\n"};
    // Without a word there is nothing to remove, even with n = 1.
    QTest::newRow("delimiters only")
        << ". . ." << 1 << QStringList{". . .", ". . .", ". . ."} << QStringList{};
    QTest::newRow("spaces only are a text")
        << "   " << 1 << QStringList{"   ", "   ", "   "} << QStringList{};
    QTest::newRow("one word, kept") << "Hello" << 7 << QStringList{"Hello", "Hello", "Hello"} << QStringList{};
    QTest::newRow("one word, removed")
        << "Hello" << 1 << QStringList{B(1), F(1, "H"), L(1, 5)} << QStringList{"Hello"};
    // Only removed words are rebuilt: a kept word that looks like a blank stays as typed.
    QTest::newRow("kept word typed with a brace stays as typed")
        << "{x} y {2}" << 2 << QStringList{"{x} " + B(1) + " {2}", "{x} " + F(1, "y") + " {2}", "{x} " + L(1, 1) + " {2}"}
        << QStringList{"y"};
}

// Applies the same text once in each hint style and follows it from the builder's data through the
// globals to the play window. The style is also the index into the expected passages.
void TestHandOver::applyInEachHintStyle()
{
    QFETCH(QString, typed);
    QFETCH(int, n);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, answers);

    Dialogs::ScriptedProvider provider; // a passage without blanks opens the result sheet
    MainWindow *w = MainWindow::instance();
    for (int style = 0; style <= 2; ++style) {
        PlayerOptionsWindow *sheet = PlayerOptionsWindow::instance();
        sheet->MyClozeTA->setPlainText(typed);
        sheet->NthEditField->setText(QString::number(n));
        sheet->WordOptionsRadioButton[size_t(style)]->setChecked(true);
        // Set each time, because a new sheet starts with the options of the last Apply.
        sheet->RandomRadioButton[0]->setChecked(true);
        App::ClozeModified = false; // else Apply first asks to save the passage before
        // Called directly, so the sheet need not be shown for this test.
        sheet->DonePushButton_Action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!PlayerOptionsWindow::exists(), "Apply closes the sheet");

        // Joining the items gives the text back.
        const ClozeDataClass &data = *Globals::ClozeData;
        // Compared with the converted text and not with the typed one, as that is the form the
        // builder gets. Equality shows that splitting into items loses nothing and adds nothing.
        QCOMPARE(joined(data.Words, data.TotalWordCount), EditorInputs::toBuilderText(typed));

        QCOMPARE(joined(Globals::EditedWords, Globals::TotalWordCount), shown.at(style));
        QCOMPARE(entries(Globals::AnswerWords), answers);
        // Nothing is filled in yet, so the words still to go equal the blanks.
        QCOMPARE(Globals::WordsToGoCount, answers.size());
        QCOMPARE(Globals::SelectedWordCount, answers.size());
        QCOMPARE(Globals::MissingWordDisplayOptions, style);
        QCOMPARE(Globals::WordStatusSaved, Globals::WordStatus);
        // Each blank must lead back to its word. "The cat sat." splits into "The", " ", "cat", "
        // ", "sat" and ".", so blank 1 has position 3, and both sides are "cat".
        for (qint64 k = 1; k <= Globals::RemovedWordCount; ++k)
            QCOMPARE(Globals::TaggedWords.at(k), Globals::Words.at(Globals::WordPositions.at(k)));
        QVERIFY(Globals::ClozeLoaded);
        QVERIFY(App::ClozeModified);

        // The play window shows the handed-over passage (a paragraph break is a line break there).
        QCOMPARE(w->ClozePassageEditField->toPlainText(), QString(shown.at(style)).replace('\r', '\n'));
        // One row for each answer also shows that no extra words were mixed in.
        QCOMPARE(w->WordListBox->rowCount(), answers.size());
        // The result sheet must open exactly when the passage has no blanks. The titles are
        // cleared afterwards so that the next style is judged by itself.
        QCOMPARE(provider.execTitles.isEmpty(), !answers.isEmpty());
        provider.execTitles.clear();
    }
}

void TestHandOver::alphabeticalListOfRepeatedWords()
{
    // Each word once sorted, its repeats beside it, each row with its own word number.
    Dialogs::ScriptedProvider provider;
    PlayerOptionsWindow *sheet = PlayerOptionsWindow::instance();
    sheet->MyClozeTA->setPlainText(QStringLiteral("b a B a c b A \u00e1"));
    sheet->NthEditField->setText(QStringLiteral("1"));
    sheet->RandomRadioButton[3]->setChecked(true);
    App::ClozeModified = false;
    sheet->DonePushButton_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QTableWidget *list = MainWindow::instance()->WordListBox;
    QStringList words, numbers;
    for (int r = 0; r < list->rowCount(); ++r) {
        words << list->item(r, 0)->text();
        numbers << list->item(r, 1)->text();
        // The second column is the number of the blank. Looking the word up by it catches a sort
        // that moved the words but not their numbers.
        QCOMPARE(Globals::TaggedWords.at(numbers.last().toLongLong()), words.last());
    }
    QCOMPARE(words, (QStringList{"a", "a", "A", "\u00e1", "b", "b", "B", "c"}));
    // Sorted as text, which is right while the numbers have one digit; "10" would come before "2".
    // The numbers are checked as a set, so which of two equal words comes first is left open.
    numbers.sort();
    QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
