// Which font and size rows the text-format sheet and the preferences window
// preselect, and the word list's size for a passage size.
#include "prefs/fontchoice.h"

#include <QtTest>

class TestFontChoice : public QObject {
    Q_OBJECT
private slots:
    void fontRow_data();
    void fontRow();
    void sizeRow_data();
    void sizeRow();
    void wordListSize_data();
    void wordListSize();
};

namespace {
const QStringList kFamilies{"DejaVu Sans", "Liberation Sans", "Nimbus Roman"};
}

void TestFontChoice::fontRow_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("passage"); // the passage field's family
    QTest::addColumn<QString>("stored");  // Preferences::defaultfont
    QTest::addColumn<int>("row");
    const QString system = QStringLiteral("System");
    QTest::newRow("none applied, stored font installed") << kFamilies << system << "Liberation Sans" << 1;
    QTest::newRow("none applied, stored font in other case") << kFamilies << system << "liberation SANS" << 1;
    QTest::newRow("none applied, Helvetica not installed") << kFamilies << system << "Helvetica" << -1;
    QTest::newRow("none applied, nothing stored") << kFamilies << system << "" << -1;
    QTest::newRow("applied, installed") << kFamilies << "DejaVu Sans" << "Nimbus Roman" << 0;
    QTest::newRow("applied, removed since: the last row") << kFamilies << "Gone Sans" << "DejaVu Sans" << 2;
    QTest::newRow("applied empty name: the last row") << kFamilies << "" << "DejaVu Sans" << 2;
    QTest::newRow("applied, no family installed") << QStringList{} << "DejaVu Sans" << "" << -1;
}

void TestFontChoice::fontRow()
{
    QFETCH(QStringList, families);
    QFETCH(QString, passage);
    QFETCH(QString, stored);
    QFETCH(int, row);
    QCOMPARE(FontChoice::fontRow(families, passage, stored), row);
}

void TestFontChoice::sizeRow_data()
{
    QTest::addColumn<double>("passage"); // the passage field's size; 0: none applied
    QTest::addColumn<qint64>("stored");  // Preferences::defaultfontsize
    QTest::addColumn<QString>("row");    // the text of the row selected
    QTest::newRow("none applied, stored 18") << 0.0 << qint64(18) << "18";
    QTest::newRow("none applied, stored 9") << 0.0 << qint64(9) << "9";
    QTest::newRow("none applied, stored 13 not a row") << 0.0 << qint64(13) << "14";
    QTest::newRow("none applied, stored 0") << 0.0 << qint64(0) << "14";
    QTest::newRow("applied 16") << 16.0 << qint64(36) << "16";
    QTest::newRow("applied 36") << 36.0 << qint64(9) << "36";
    QTest::newRow("applied 13 not a row: the last") << 13.0 << qint64(18) << "36";
    QTest::newRow("applied 14.5 not a row: the last") << 14.5 << qint64(14) << "36";
    QTest::newRow("applied negative: the last") << -4.0 << qint64(18) << "36";
}

void TestFontChoice::sizeRow()
{
    QFETCH(double, passage);
    QFETCH(qint64, stored);
    QFETCH(QString, row);
    const QStringList rows = FontChoice::sizeRows();
    QCOMPARE(rows.size(), 11);
    const int r = FontChoice::sizeRow(rows, passage, stored);
    QVERIFY(r >= 0 && r < rows.size());
    QCOMPARE(rows.at(r), row);
}

void TestFontChoice::wordListSize_data()
{
    QTest::addColumn<double>("passage");
    QTest::addColumn<int>("list");
    QTest::newRow("0: default size") << 0.0 << 14;
    QTest::newRow("9") << 9.0 << 14;
    QTest::newRow("16") << 16.0 << 14;
    QTest::newRow("17") << 17.0 << 14;
    QTest::newRow("17.9") << 17.9 << 14;
    QTest::newRow("18") << 18.0 << 18;
    QTest::newRow("36") << 36.0 << 18;
}

void TestFontChoice::wordListSize()
{
    QFETCH(double, passage);
    QFETCH(int, list);
    QCOMPARE(FontChoice::wordListSize(passage), list);
}

QTEST_APPLESS_MAIN(TestFontChoice)
#include "tst_fontchoice.moc"
