// Which font and size rows the text-format sheet and the preferences window
// preselect, the font rows themselves, the sizes a font can be drawn at, and
// the word list's size for a passage size.
#include "prefs/fontchoice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include <limits>

// Checks how font and size rows are chosen, and how sizes are limited, against tables of inputs
// and expected results. Qt Test runs a checking slot once for each row added by the slot of the
// same name ending in _data, and the columns are fetched by name. The font row check passes in its
// own list of families and its own drawing function, so its results do not depend on the machine.
// The checks on drawn families and drawable sizes pass in neither; the first of them expects
// DejaVu Serif to be installed.
class TestFontChoice : public QObject {
    Q_OBJECT
private slots:
    void fontRow_data();
    void fontRow();
    void familyRows_data();
    void familyRows();
    void drawnFamilyIsARow_data();
    void drawnFamilyIsARow();
    void drawableSize_data();
    void drawableSize();
    void sizeRow_data();
    void sizeRow();
    void wordListSize_data();
    void wordListSize();
};

namespace {
// The row numbers expected in fontRow_data are positions in this list, 0 to 2, so reordering it
// changes them.
const QStringList kFamilies{"DejaVu Sans", "Liberation Sans", "Nimbus Roman"};

// The system's stand-ins for names no listed family has, as fontconfig gives them.
QString drawnAs(const QString &name)
{
    if (FontChoice::sameFamily(name, QStringLiteral("Helvetica")))
        return QStringLiteral("Liberation Sans");
    if (name == QLatin1String("Gone Sans"))
        return QStringLiteral("DejaVu Sans");
    // This name is deliberately absent from kFamilies: a lookup of the drawn family then finds
    // nothing, and the fallback decides the row.
    return QStringLiteral("Unlisted Face");
}
} // namespace

// The name "System" in the passage column means that no font was applied, so the stored name
// decides. With any other name there, the stored one is ignored.
void TestFontChoice::fontRow_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("passage"); // the passage field's family
    QTest::addColumn<QString>("stored");  // Preferences::defaultfont
    QTest::addColumn<int>("row");
    const QString system = QStringLiteral("System");
    QTest::newRow("none applied, stored font installed") << kFamilies << system << "Liberation Sans" << 1;
    QTest::newRow("none applied, stored font in other case") << kFamilies << system << "liberation SANS" << 1;
    QTest::newRow("none applied, Helvetica: the family drawn for it") << kFamilies << system << "Helvetica" << 1;
    // A stored Courier leads to no listed family and selects nothing, while the same name applied
    // to the passage selects the last row, 2.
    QTest::newRow("none applied, drawn by an unlisted face") << kFamilies << system << "Courier" << -1;
    QTest::newRow("none applied, nothing stored") << kFamilies << system << "" << -1;
    QTest::newRow("applied, installed") << kFamilies << "DejaVu Sans" << "Nimbus Roman" << 0;
    QTest::newRow("applied Helvetica: the family drawn for it") << kFamilies << "Helvetica" << "" << 1;
    QTest::newRow("applied, removed since: the family drawn for it") << kFamilies << "Gone Sans" << "" << 0;
    QTest::newRow("applied, drawn by an unlisted face: the last row") << kFamilies << "Courier" << "" << 2;
    // An empty applied name differs from "System": the stored DejaVu Sans would be row 0, but it
    // is not consulted.
    QTest::newRow("applied empty name: no row") << kFamilies << "" << "DejaVu Sans" << -1;
    QTest::newRow("applied, no family installed") << QStringList{} << "DejaVu Sans" << "" << -1;
}

void TestFontChoice::fontRow()
{
    QFETCH(QStringList, families);
    QFETCH(QString, passage);
    QFETCH(QString, stored);
    QFETCH(int, row);
    QCOMPARE(FontChoice::fontRow(families, passage, stored, drawnAs), row);
}

void TestFontChoice::familyRows_data()
{
    QTest::addColumn<QStringList>("families"); // as the toolkit lists them
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("one foundry each") << QStringList{"DejaVu Sans", "Liberation Sans"}
                                      << QStringList{"DejaVu Sans", "Liberation Sans"};
    // Eight names shrink to four: the foundry in brackets at the end is cut off, then equal names
    // are kept once. Nimbus Sans Narrow is a family of its own and must not merge with Nimbus
    // Sans.
    QTest::newRow("foundries of one family")
        << QStringList{"C059 [UKWN]", "C059 [urw]", "DejaVu Sans", "Nimbus Sans [urw]", "Nimbus Sans [URW ]",
                       "Nimbus Sans [UKWN]", "Nimbus Sans Narrow [urw]", "Nimbus Sans Narrow [UKWN]"}
        << QStringList{"C059", "DejaVu Sans", "Nimbus Sans", "Nimbus Sans Narrow"};
    QTest::newRow("a family and one of its foundries") << QStringList{"Serif", "Serif [urw]"} << QStringList{"Serif"};
    // Names that differ only in case count as one family, and the spelling met first is kept.
    QTest::newRow("names that differ in letter case") << QStringList{"Z003 [urw]", "z003 [UKWN]"}
                                                      << QStringList{"Z003"};
    QTest::newRow("brackets inside a name stay") << QStringList{"Odd [x] Sans"} << QStringList{"Odd [x] Sans"};
    QTest::newRow("none installed") << QStringList{} << QStringList{};
}

void TestFontChoice::familyRows()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, rows);
    QCOMPARE(FontChoice::familyRows(families), rows);
}

void TestFontChoice::drawnFamilyIsARow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("drawn"); // empty: whichever stands in
    QTest::newRow("installed") << "DejaVu Serif" << "DejaVu Serif";
    QTest::newRow("in other case") << "dejavu serif" << "DejaVu Serif";
    QTest::newRow("Helvetica, the first start's default") << "Helvetica" << "";
    QTest::newRow("a family no machine has") << "Gone Sans" << "";
}

void TestFontChoice::drawnFamilyIsARow()
{
    QFETCH(QString, name);
    QFETCH(QString, drawn);
    const QString family = FontChoice::drawnFamily(name);
    // Which family stands in for a missing one depends on the machine, so those rows skip this
    // comparison and rely on the two checks below.
    if (!drawn.isEmpty())
        QCOMPARE(family, drawn);
    QVERIFY2(FontChoice::installedFamilyRows().contains(family), qPrintable(family));
    // The row drawn is the face the name is drawn with.
    QCOMPARE(FontChoice::familyName(QFontInfo(QFont(family)).family()),
             FontChoice::familyName(QFontInfo(QFont(name)).family()));
}

// A size that can be drawn comes back unchanged, and one that cannot becomes 36, the last of the
// size rows.
void TestFontChoice::drawableSize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("held");
    const QString sans = QStringLiteral("DejaVu Sans");
    QTest::newRow("18") << sans << qint64(18) << qint64(18);
    QTest::newRow("36") << sans << qint64(36) << qint64(36);
    QTest::newRow("48: past the rows, drawn all the same") << sans << qint64(48) << qint64(48);
    QTest::newRow("1000") << sans << qint64(1000) << qint64(1000);
    QTest::newRow("30000: lines of no height") << sans << qint64(30000) << qint64(36);
    QTest::newRow("100000: empty boxes") << sans << qint64(100000) << qint64(36);
    QTest::newRow("100000, a family not installed") << "Gone Sans" << qint64(100000) << qint64(36);
    QTest::newRow("the largest the line holds") << sans << qint64(std::numeric_limits<int>::max()) << qint64(36);
    // Zero and negative values pass through unchanged; they are not raised to a drawable size.
    QTest::newRow("0: no size") << sans << qint64(0) << qint64(0);
    QTest::newRow("negative: no size") << sans << qint64(-4) << qint64(-4);
}

void TestFontChoice::drawableSize()
{
    QFETCH(QString, family);
    QFETCH(qint64, size);
    QFETCH(qint64, held);
    QCOMPARE(FontChoice::drawableSize(family, size), held);
}

// A passage size of 0 hands the choice to the stored size. The fallbacks differ: a stored 13 has
// no row and gives 14, while an applied 13 gives the last row, 36.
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
    // There is no rounding: 14.5 does not select 14, though 14 is both a row and the stored size.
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
    // The index is checked first because rows.at() must not be called with one out of range.
    QVERIFY(r >= 0 && r < rows.size());
    QCOMPARE(rows.at(r), row);
}

// The list has just two sizes, 14 below a passage size of 18 and 18 from there on. The 17.9 row
// shows that the passage size is not rounded up before the comparison.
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

// The generated main creates the application object, which Qt's font classes need before any font
// is queried.
QTEST_MAIN(TestFontChoice)
#include "tst_fontchoice.moc"
