// Runs with no place to break a line, as Qt's text layout sees them: found in
// whole texts and around an edit, through spaces, punctuation, Korean, CJK and
// surrogate pairs, and across the pieces the rules are looked up in. Every
// whole text is checked against the layout itself.
#include "model/linebreaks.h"

#include <QTextLayout>
#include <QtTest>

namespace {

QString times(const QString &s, int n) { return s.repeated(n); }
QString letters(int n) { return QString(n, QLatin1Char('a')); }
// U+10330 GOTHIC LETTER AHSA, a letter outside the BMP: two UTF-16 units.
const QString kGothic = QString::fromUcs4(U"\U00010330");
// U+20000, an ideograph outside the BMP: a line may break around it.
const QString kAstralIdeograph = QString::fromUcs4(U"\U00020000");

// The longest run as Qt lays it out: breaking at word boundaries only, in a
// line no wider than nothing, each line holds one run and the white space after
// it. (This mode costs the sum of the runs, not their squares.)
qsizetype longestLaidOutRun(const QString &text)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qsizetype longest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        QStringView run = QStringView(text).sliced(line.textStart(), line.textLength());
        while (!run.isEmpty() && run.back().isSpace()
               && run.back().decompositionTag() != QChar::NoBreak)
            run.chop(1);
        longest = qMax(longest, run.size());
    }
    layout.endLayout();
    return longest;
}

} // namespace

class TestLineBreaks : public QObject {
    Q_OBJECT
private slots:
    void wholeText_data();
    void wholeText();
    void sameAsTheLayout_data();
    void sameAsTheLayout();
    void nearAnEdit_data();
    void nearAnEdit();
};

void TestLineBreaks::wholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("longRun");
    const int b = int(LineBreaks::kLongRun);
    const QString half = letters(600);

    QTest::newRow("empty") << QString() << b << false;
    QTest::newRow("words and spaces") << times(QStringLiteral("river bridge "), 9000) << b << false;
    QTest::newRow("letters at the bound") << letters(b) << b << false;
    QTest::newRow("letters over the bound") << letters(b + 1) << b << true;
    QTest::newRow("a smaller bound") << letters(10) << 9 << true;
    QTest::newRow("a run cut by a space") << half + " " + half << b << false;
    QTest::newRow("a run cut by a line end") << half + "\n" + half << b << false;
    QTest::newRow("a run cut by a paragraph mark") << half + QChar(0x2029) + half << b << false;
    QTest::newRow("a run cut by a tab") << half + "\t" + half << b << false;
    QTest::newRow("a no-break space does not cut") << half + QChar(0x00A0) + half << b << true;
    QTest::newRow("a hyphen cuts") << half + "-" + half << b << false;
    QTest::newRow("long run after many words")
        << times(QStringLiteral("word "), 5000) + letters(b + 1) << b << true;
    QTest::newRow("a run of punctuation") << times(QStringLiteral("!"), b + 1) << b << true;
    QTest::newRow("a run of full stops") << times(QStringLiteral("."), 3000) << b << true;
    // Long words glued to blanks: a blank's braces let a line break.
    QTest::newRow("blanks among long words")
        << times(letters(255) + "{12}________________", 40) << b << false;
    QTest::newRow("CJK breaks anywhere") << times(QStringLiteral("漢字"), 20000) << b << false;
    // Korean breaks at spaces only, in the layout: syllables are letters to it.
    QTest::newRow("Korean without spaces") << times(QStringLiteral("한"), b + 1) << b << true;
    QTest::newRow("Korean with spaces") << times(QStringLiteral("한국어 "), 3000) << b << false;
    QTest::newRow("surrogate pairs at the bound") << times(kGothic, b / 2) << b << false;
    QTest::newRow("surrogate pairs over the bound") << times(kGothic, b / 2 + 1) << b << true;
    QTest::newRow("surrogate pairs that break, over many pieces")
        << times(kAstralIdeograph, 30000) << b << false;
    QTest::newRow("hyphenated words over many pieces")
        << times(letters(900) + "-", 60) << b << false;
    QTest::newRow("a long run across a piece's edge")
        << times(QStringLiteral("漢"), 8000) + letters(b + 1) + times(QStringLiteral("漢"), 8000)
        << b << true;
    QTest::newRow("a long run at the very end")
        << times(QStringLiteral("漢"), 20000) + letters(b + 1) << b << true;
}

void TestLineBreaks::wholeText()
{
    QFETCH(QString, text);
    QFETCH(int, bound);
    QFETCH(bool, longRun);
    QCOMPARE(longestLaidOutRun(text) > bound, longRun);
    QCOMPARE(LineBreaks::hasLongRun(text, bound), longRun);
}

// Scripts whose breaks Qt may take from a dictionary of the system: whatever
// the machine gives, the runs are the layout's.
void TestLineBreaks::sameAsTheLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Thai") << times(QStringLiteral("ภาษาไทยเป็นภาษาราชการ"), 200);
    QTest::newRow("Japanese kana") << times(QStringLiteral("ひらがなカタカナ"), 300);
    QTest::newRow("combining marks") << "a" + times(QString(QChar(0x0301)), 3000);
    QTest::newRow("emoji with joiners")
        << times(QString::fromUcs4(U"\U0001F469\u200D\U0001F4BB"), 600);
}

void TestLineBreaks::sameAsTheLayout()
{
    QFETCH(QString, text);
    QCOMPARE(LineBreaks::hasLongRun(text), longestLaidOutRun(text) > LineBreaks::kLongRun);
}

void TestLineBreaks::nearAnEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("longRun");
    const int b = int(LineBreaks::kLongRun);
    const QString words = times(QStringLiteral("word "), 2000);

    // Two runs of 600 joined where the space between them was deleted.
    QTest::newRow("a deleted space joins two runs") << letters(1200) << 600 << 600 << true;
    QTest::newRow("a letter typed at the end of a run at the bound")
        << letters(b + 1) << b << b + 1 << true;
    QTest::newRow("a paste of a long run amid words")
        << words + letters(5000) + words << 10000 << 15000 << true;
    QTest::newRow("a word typed amid words") << words << 5000 << 5004 << false;
    QTest::newRow("a long run far from the edit")
        << letters(3000) + " " + words << 3000 + 1 + 2000 << 3000 + 1 + 2004 << false;
    QTest::newRow("a range out of the text") << letters(b + 1) << -5 << 5000 << true;
}

void TestLineBreaks::nearAnEdit()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, longRun);
    QCOMPARE(LineBreaks::hasLongRunNear(text, from, to), longRun);
}

QTEST_MAIN(TestLineBreaks)
#include "tst_linebreaks.moc"
