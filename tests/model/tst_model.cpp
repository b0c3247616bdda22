// The model's state, text rules, texts and colour groups, without a window.
#include "model/colours.h"
#include "model/globals.h"
#include "model/texts.h"
#include "support/fixtures.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTranslator>
#include <QtTest>

using namespace Globals;

// Exercises the global model state and the helpers around it: the one-based list, blank texts,
// word tests, the answer list, locale lookup, translated texts and colours. Table-driven checks
// come in pairs, where the slot ending in _data fills the rows and Qt Test runs its partner once
// for each row. The model is global, so values set by one slot are still there in the next. Qt
// Test runs slots in declaration order, so the check of the start values has to stay first.
class TestModel : public QObject {
    Q_OBJECT
private slots:
    void startValues();
    void listConvention();
    void blankTexts_data();
    void blankTexts();
    void predicates_data();
    void predicates();
    void answerList();
    void findLocale_data();
    void findLocale();
    void texts_data();
    void texts();
    void translationReplacesOneKey();
    void textInvariants();
    void colourGroups_data();
    void colourGroups();
};

void TestModel::startValues()
{
    // Module initialisation, before anything touches the model.
    QCOMPARE(Words.upperBound(), 0);
    QCOMPARE(AnswerWords.upperBound(), 0);
    QCOMPARE(WordStatus.upperBound(), 0);
    QCOMPARE(Randomize, 0);
    QCOMPARE(MissingWordDisplayOptions, 0);
    QVERIFY(!ClozeLoaded);
    QVERIFY(Clipart.isNull());
    QVERIFY(countrycode.isEmpty());
    QVERIFY(!ClozeData);
    // The editor's record starts with Randomize at 3, while the global of the same name starts at
    // 0. The two defaults are separate and must not be merged.
    ClozeDataClass record;
    QCOMPARE(record.Randomize, 3);
    QCOMPARE(record.Words.upperBound(), 0);
    QCOMPARE(record.DummyWordCount, 0.0);
}

void TestModel::listConvention()
{
    // Positions count from 1, so upperBound() is both the number of entries and the last valid
    // position, and 0 means an empty list.
    List<QString> a;
    a.append("x");
    a.append("y");
    QCOMPARE(a.upperBound(), 2);
    QCOMPARE(a[1], QString("x"));
    // Outside the entries: a zero value, and writes go nowhere.
    QCOMPARE(a[3], QString());
    QCOMPARE(a[-1], QString());
    // Writing past the end must not grow the list: after set(5) on two entries the upper bound is
    // still 2. Only append adds entries here.
    a.set(5, "z");
    a.set(0, "z");
    QCOMPARE(a.upperBound(), 2);
    QCOMPARE(a[0], QString());
    List<QString> b;
    b.copyFrom(a);
    b.set(1, "changed");
    QCOMPARE(a[1], QString("x")); // no shared storage
    a.clear();
    QCOMPARE(a.upperBound(), 0);
}

// Each row gives a display style, the stored blank text, the removed word and the text that must
// come out. Stored texts have the form of a number in braces followed by 16 underscores.
void TestModel::blankTexts_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    const QString u16(16, QLatin1Char('_'));
    QTest::newRow("style 0 keeps the stored text") << 0 << "{3}" + u16 << "cat" << "{3}" + u16;
    QTest::newRow("style 0 keeps any text") << 0 << "abc" << "cat" << "abc";
    // Style 1 puts the word's first letter between the number and the underscores, so "{3}" plus
    // "cat" gives "{3}c" and then 16 underscores.
    QTest::newRow("style 1") << 1 << "{3}" + u16 << "cat" << "{3}c" + u16;
    QTest::newRow("style 1, two digits") << 1 << "{12}" + u16 << "cat" << "{12}c" + u16;
    // The 16 underscores are written even when the stored text has none, so they cannot simply be
    // carried over from it.
    QTest::newRow("style 1, no underscore") << 1 << "{4}" << "dog" << "{4}d" + u16;
    QTest::newRow("style 1, empty word") << 1 << "{3}" + u16 << "" << "{3}" + u16;
    QTest::newRow("style 1, accented") << 1 << "{1}" + u16 << "Été" << QString("{1}É") + u16;
    // Style 2 writes one underscore per character with single spaces between them and none at the
    // end: "cat" gives "_ _ _", five characters after the number.
    QTest::newRow("style 2") << 2 << "{3}" + u16 << "cat" << "{3}_ _ _";
    QTest::newRow("style 2, one letter") << 2 << "{3}" + u16 << "a" << "{3}_";
    QTest::newRow("style 2, empty word") << 2 << "{3}" + u16 << "" << "{3}";
    QTest::newRow("style 2 counts characters") << 2 << "{1}" + u16 << "Été" << "{1}_ _ _";
    // The word is "a" plus one emoji, which takes three UTF-16 units but is two characters. Two
    // underscores are expected, so counting QString::size() would give one too many.
    QTest::newRow("style 2, outside the BMP") << 2 << "{1}" + u16 << QString::fromUtf8("a\xF0\x9F\x98\x80")
                                              << "{1}_ _";
    QTest::newRow("unknown style") << 5 << "{3}" + u16 << "cat" << "";
}

void TestModel::blankTexts()
{
    QFETCH(int, style);
    QFETCH(QString, stored);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    // The list must be empty first, because the word under test has to land at position 2. Entries
    // left by an earlier row would push it further back and the call below would read the old
    // word.
    ResetAllForTesting();
    Words.append("The");
    Words.append(word);
    MissingWordDisplayOptions = style;
    QCOMPARE(BuildMissingWordFormat(stored, 2), expected);
}

// The three answers are independent: a digit is a word, a blank character and a number at once,
// while a space in style 0 is none of them.
void TestModel::predicates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("word");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("number");
    QTest::newRow("letter") << "a" << 0 << true << false << false;
    QTest::newRow("digit") << "7" << 0 << true << true << true;
    // The blank and number tests accept a single digit but not two, so callers cannot pass them a
    // whole number such as "12".
    QTest::newRow("two digits") << "12" << 0 << true << false << false;
    // Empty text counts as a word. Code that looks one position past the end of a list gets empty
    // text and must check the bound itself.
    QTest::newRow("empty") << "" << 0 << true << false << false;
    QTest::newRow("brace open") << "{" << 0 << true << true << false;
    QTest::newRow("brace close") << "}" << 1 << true << true << false;
    QTest::newRow("underscore") << "_" << 0 << true << true << false;
    QTest::newRow("space, style 0") << " " << 0 << false << false << false;
    QTest::newRow("space, style 1") << " " << 1 << false << false << false;
    // Style 2 separates its underscores with spaces, so in that style alone a space belongs to a
    // blank. It is still no word.
    QTest::newRow("space, style 2") << " " << 2 << false << true << false;
    QTest::newRow("tab") << "\t" << 0 << true << false << false;
    QTest::newRow("line feed") << "\n" << 0 << true << false << false;
    QTest::newRow("carriage return") << "\r" << 0 << false << false << false;
    QTest::newRow("hyphen") << "-" << 0 << true << false << false;
    QTest::newRow("apostrophe") << "'" << 0 << true << false << false;
    QTest::newRow("double quote") << "\"" << 0 << false << false << false;
    // With the space, carriage return and double quote above, these eight marks are the characters
    // the rows expect to separate words.
    for (const char *d : {",", ")", "(", ":", ";", ".", "!", "?"})
        QTest::newRow(d) << QString::fromLatin1(d) << 0 << false << false << false;
}

void TestModel::predicates()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    MissingWordDisplayOptions = style;
    QTEST(IsWord(text), "word");
    QTEST(IsMissingWordFormat(text), "blank");
    QTEST(IsNumber(text), "number");
}

void TestModel::answerList()
{
    // The numbers in braces count words, not items: word 2 is "cat" and word 6 is "mat".
    // RemovedWordCount is then 6, the count of all words in the passage, while SelectedWordCount
    // holds the 2 blanks.
    Fixtures::buildPassage("The cat sat on the mat.", {2, 6});
    QCOMPARE(RemovedWordCount, 6);
    QCOMPARE(AnswerWords.upperBound(), 2);
    QCOMPARE(AnswerWords[1], QString("cat"));
    QCOMPARE(AnswerWords[2], QString("mat"));
    QCOMPARE(AnswerResults[1], QString());
    QCOMPARE(WordsToGoCount, 2);
    QCOMPARE(AnswerWords.upperBound(), SelectedWordCount);
    // Called again without emptying: every answer twice.
    LoadAnswerWords();
    // LoadAnswerWords appends and does not clear, and the number of words to go grows with the
    // list. A caller that wants a fresh list has to empty it first.
    QCOMPARE(AnswerWords.upperBound(), 4);
    QCOMPARE(WordsToGoCount, 4);
    // No blanks.
    Fixtures::buildPassage("No blanks here", {});
    QCOMPARE(AnswerWords.upperBound(), 0);
    QCOMPARE(WordsToGoCount, 0);
}

// The region is normally dropped and a script is kept, so "sr-Latn_RS" gives "sr-Latn". The rows
// for pt_BR, zh_TW and zh-Hans_CN keep their region, while pt_PT falls back to "pt". Anything from
// "@" on is cut before that choice, as the pt_BR row with keywords shows.
void TestModel::findLocale_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("code");
    QTest::newRow("en_US") << "en_US" << "en";
    QTest::newRow("fr") << "fr" << "fr";
    QTest::newRow("pt_BR") << "pt_BR" << "pt_BR";
    QTest::newRow("pt_PT") << "pt_PT" << "pt";
    QTest::newRow("zh-Hans_CN") << "zh-Hans_CN" << "zh-Hans_CN";
    QTest::newRow("zh_TW") << "zh_TW" << "zh_TW";
    QTest::newRow("zh alone") << "zh" << "zh";
    QTest::newRow("sr-Latn_RS") << "sr-Latn_RS" << "sr-Latn";
    QTest::newRow("keywords cut") << "de_DE@collation=phonebook" << "de";
    QTest::newRow("pt_BR with keywords") << "pt_BR@currency=BRL" << "pt_BR";
    QTest::newRow("empty") << "" << "";
}

void TestModel::findLocale()
{
    QFETCH(QString, id);
    QTEST(Globals::FindLocale(id), "code");
}

using TextFn = QString (*)(const QString &);
// Makes the function pointer type known to Qt's meta-type system, so that a test column can hold
// it and QFETCH can read it back.
Q_DECLARE_METATYPE(TextFn)

void TestModel::texts_data()
{
    // Each row pairs a text function with its key and English default; the rows themselves are
    // kept in the included list.
    QTest::addColumn<TextFn>("fn");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
#include "textrows.inc"
}

void TestModel::texts()
{
    QFETCH(TextFn, fn);
    QFETCH(QString, key);
    QFETCH(QString, english);
    QCOMPARE(fn({}), english);
    // The table names the same key with the same default.
    bool found = false;
    for (const auto &entry : AppTexts::table()) {
        if (entry.first == key) {
            QCOMPARE(entry.second, english);
            found = true;
        }
    }
    // Without this check a key absent from the table would pass, since the loop would then compare
    // nothing.
    QVERIFY(found);
}

namespace {
// Translates exactly one key, so the test can tell a replaced text from its untouched neighbours.
class OneKeyTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "App" && QByteArray(source) == "App.kMsgCorrect")
            return QStringLiteral("Richtig platziert!");
        // A null string tells Qt that this translator has no entry, and the lookup goes on to its
        // fallback.
        return {};
    }
    // The base class reports a translator with no loaded file as empty, and installTranslator
    // returns false for an empty one.
    bool isEmpty() const override { return false; }
};
} // namespace

void TestModel::translationReplacesOneKey()
{
    OneKeyTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(AppTexts::kMsgCorrect(), QString("Richtig platziert!"));
    // A key that differs by one trailing digit must keep its English text, so keys have to match
    // in full.
    QCOMPARE(AppTexts::kMsgCorrect1(), QString("Wrong location, select again!"));
    QCOMPARE(AppTexts::kMsg2(), QString("Save file "));
    QCoreApplication::removeTranslator(&translator);
    // The English text is back at once, so the text functions look up their translation on each
    // call and keep no old result.
    QCOMPARE(AppTexts::kMsgCorrect(), QString("Correct word placement!"));
}

void TestModel::textInvariants()
{
    // The longer message must contain the shorter text as it stands; changing one of them alone
    // breaks this.
    QVERIFY(AppTexts::kMsgCorrect().contains(AppTexts::kCorrect()));
    const QStringList captions{AppTexts::kTBOpenGame(),     AppTexts::kTBSaveGame(),     AppTexts::kTBPrint(),
                               AppTexts::kTBFormat(),       AppTexts::kTBReset(),        AppTexts::kTBClockOff(),
                               AppTexts::kTBClockOn(),      AppTexts::kTBSpeakOn(),      AppTexts::kTBSpeakOff(),
                               AppTexts::kTBDictionaryOff(), AppTexts::kTBDictionaryOn(), AppTexts::kGraphicOff(),
                               AppTexts::kGraphicOn(),      AppTexts::kHelp()};
    // A set drops duplicates, so equal sizes mean that no two captions are alike. kTBHelp is left
    // out because it equals kHelp, as the next line checks.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
    QCOMPARE(AppTexts::kTBHelp(), AppTexts::kHelp());
    QVERIFY(!AppTexts::kCancel().isEmpty());
    // The spaces around the file name belong to the texts: the first ends with one and the last
    // begins with one. Trimming either would join the name to a word.
    QCOMPARE(AppTexts::kMsg2() + "story.vtp" + AppTexts::kMsg3(), QString("Save file story.vtp first?"));
}

void TestModel::colourGroups_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<quint32>("bw");
    QTest::addColumn<quint32>("wb");
    QTest::addColumn<quint32>("rectBW");
    QTest::addColumn<quint32>("rectWB");
    // The top byte of each value is transparency, not alpha: alpha is 255 minus that byte. In the
    // dark row 0x26 is 38 and gives alpha 217, and 0xC0 is 192 and gives 63; 0x00 is opaque.
    QTest::newRow("light") << false << 0x00000000u << 0x00DDDDF8u << 0xC0000000u << 0x00D3D3D3u;
    QTest::newRow("dark") << true << 0x26FAFBFAu << 0x00FFFEFEu << 0xC0FFFEFEu << 0x00363636u;
}

void TestModel::colourGroups()
{
    QFETCH(bool, dark);
    // The palette belongs to the whole application, so it is kept here and put back at the end.
    const QPalette saved = QGuiApplication::palette();
    QPalette p = saved;
    // Window and text colours are set as a contrasting pair, because the dark or light choice is
    // taken from the palette.
    p.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
    p.setColor(QPalette::WindowText, dark ? QColor(240, 240, 240) : QColor(10, 10, 10));
    QGuiApplication::setPalette(p);
    QCOMPARE(Appearance::isDark(), dark);
    QTEST(BW().value(), "bw");
    QTEST(WB().value(), "wb");
    QTEST(RectBW().value(), "rectBW");
    QTEST(RectWB().value(), "rectWB");
    // Repeated calls must return the same object, not an equal copy.
    QCOMPARE(&BW(), &BW());
    if (dark) {
        QCOMPARE(BW().color().alpha(), 217);
        QCOMPARE(RectBW().color().alpha(), 63);
        QCOMPARE(Appearance::secondaryBackground(), QColor(0x33, 0x31, 0x31));
    } else {
        QCOMPARE(RectWB().color(), QColor(211, 211, 211));
        QCOMPARE(Appearance::secondaryBackground(), QColor(0xEB, 0xEC, 0xEB));
    }
    QGuiApplication::setPalette(saved);
}

QTEST_MAIN(TestModel)
#include "tst_model.moc"
