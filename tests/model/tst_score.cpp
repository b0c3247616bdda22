// The rules of the score: percentage, score text, applause, report text, clock text.
#include "model/score.h"

#include <QtTest>

class TestScore : public QObject {
    Q_OBJECT
private slots:
    void score_data();
    void score();
    void reportText_data();
    void reportText();
    void clockText_data();
    void clockText();
};

// Every row gives blanks and wrong and then the four results expected for that pair. The rows
// count right answers as blanks minus wrong: 5 blanks with 2 wrong give "3/5" and 60.
void TestScore::score_data()
{
    QTest::addColumn<qint64>("blanks");
    QTest::addColumn<qint64>("wrong");
    QTest::addColumn<qint64>("percent");
    QTest::addColumn<QString>("percentText");
    QTest::addColumn<QString>("scoreText");
    QTest::addColumn<bool>("applause");
    // The LL suffix matters, since the columns are qint64 and QtTest stops on a value whose type
    // differs from its column.
    QTest::newRow("all right") << 5LL << 0LL << 100LL << "100.0 %" << "5/5" << true;
    QTest::newRow("some wrong") << 5LL << 2LL << 60LL << "60.0 %" << "3/5" << false;
    QTest::newRow("one wrong of five") << 5LL << 1LL << 80LL << "80.0 %" << "4/5" << false;
    // 2 of 3 is 66.67, which becomes 66. The text shows the cut number followed by ".0", not the
    // true decimals.
    QTest::newRow("cut, not rounded") << 3LL << 1LL << 66LL << "66.0 %" << "2/3" << false;
    QTest::newRow("as many wrong as blanks") << 4LL << 4LL << 0LL << ".0 %" << "0/4" << false;
    QTest::newRow("more wrong than blanks") << 2LL << 3LL << -50LL << "-50.0 %" << "-1/2" << false;
    // -1 of 3 is -33.3. Cutting toward zero gives -33, where rounding down would give -34.
    QTest::newRow("more wrong, cut toward zero") << 3LL << 4LL << -33LL << "-33.0 %" << "-1/3" << false;
    QTest::newRow("seven wrong of five") << 5LL << 7LL << -40LL << "-40.0 %" << "-2/5" << false;
    // With no blank there is nothing to divide by. The result is 0, and there is no applause even
    // though nothing is wrong.
    QTest::newRow("no blank") << 0LL << 0LL << 0LL << ".0 %" << "0/0" << false;
    // The quotient is taken before the product, which falls just below 58.
    QTest::newRow("29 of 50") << 50LL << 21LL << 57LL << "57.0 %" << "29/50" << false;
    // 57 / 100 * 100 in doubles falls just below 57 and is cut to 56; multiplying first would give
    // 57.
    QTest::newRow("57 of 100") << 100LL << 43LL << 56LL << "56.0 %" << "57/100" << false;
    QTest::newRow("one wrong in a thousand") << 1000LL << 1LL << 99LL << "99.0 %" << "999/1000" << false;
}

// QTEST takes the expected value from the named column of the current row, so the strings must
// match the names in score_data.
void TestScore::score()
{
    QFETCH(qint64, blanks);
    QFETCH(qint64, wrong);
    QTEST(Score::percent(blanks, wrong), "percent");
    QTEST(Score::percentText(blanks, wrong), "percentText");
    QTEST(Score::scoreText(blanks, wrong), "scoreText");
    QTEST(Score::applause(blanks, wrong), "applause");
}

void TestScore::reportText_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("expected");
    const QString right = QStringLiteral("Correct word placement!");
    QTest::newRow("all right first time") << QStringList{"cat", "dog"} << QStringList{right, right}
                                          << QString();
    QTest::newRow("wrong tries listed in blank order")
        << QStringList{"cat", "dog", "sun"} << QStringList{"bird, mouse", right, "moon"}
        << "cat - bird, mouse\nsun - moon\n";
    QTest::newRow("a result naming the correct text is left out")
        << QStringList{"cat", "dog"} << QStringList{"Correctly", "fish"} << "dog - fish\n";
    // The null string stands for a blank without a result, and it still gets its line.
    QTest::newRow("a blank not yet filled") << QStringList{"cat"} << QStringList{QString()} << "cat - \n";
    QTest::newRow("no blank") << QStringList{} << QStringList{} << QString();
}

void TestScore::reportText()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, results);
    // Both lists are copied in order, because entry i of each belongs to the same blank.
    List<QString> a;
    List<QString> r;
    for (const QString &s : answers)
        a.append(s);
    for (const QString &s : results)
        r.append(s);
    QTEST(Score::reportText(a, r, QStringLiteral("Correct")), "expected");
}

void TestScore::clockText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0LL << "0:00";
    QTest::newRow("5") << 5LL << "0:05";
    QTest::newRow("59") << 59LL << "0:59";
    QTest::newRow("60") << 60LL << "1:00";
    QTest::newRow("65") << 65LL << "1:05";
    QTest::newRow("600") << 600LL << "10:00";
    QTest::newRow("3599") << 3599LL << "59:59";
    // Minutes do not roll over into hours, so 3600 seconds read 60:00.
    QTest::newRow("3600") << 3600LL << "60:00";
    QTest::newRow("6000") << 6000LL << "100:00";
}

void TestScore::clockText()
{
    QFETCH(qint64, seconds);
    QTEST(Score::clockText(seconds), "expected");
}

QTEST_MAIN(TestScore)
#include "tst_score.moc"
