/*
 * Checks that a page setup survives being turned into a string and back, that damaged strings
 * leave a printer as it was, and that the page-setup call reports the user's answer. The round
 * trip goes from one printer through toString to a second one through apply, then compares layouts
 * and strings. Damaged strings go to apply alone, on a fresh printer compared with its own earlier
 * state. The last test needs its ScriptedProvider to exist before the call, as it answers in place
 * of a real dialog.
 */
#include "platform/dialogs.h"
#include "platform/printsetup.h"

#include <QPageLayout>
#include <QPrinter>
#include <QtTest>

class TestPrintSetup : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedStringsChangeNothing_data();
    void damagedStringsChangeNothing();
    void pageSetupThroughTheSeam();
};

void TestPrintSetup::roundTrip_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QMarginsF>("margins");
    QTest::newRow("A5 landscape") << QPageSize(QPageSize::A5) << int(QPageLayout::Landscape) << QMarginsF(10, 20, 30, 40);
    QTest::newRow("Letter portrait") << QPageSize(QPageSize::Letter) << int(QPageLayout::Portrait) << QMarginsF(36, 36, 36, 36);
    QTest::newRow("custom size") << QPageSize(QSizeF(300, 500), QPageSize::Point) << int(QPageLayout::Portrait) << QMarginsF(5, 5, 5, 5);
}

void TestPrintSetup::roundTrip()
{
    QFETCH(QPageSize, size);
    QFETCH(int, orientation);
    QFETCH(QMarginsF, margins);
    QPrinter a;
    a.setOutputFormat(QPrinter::PdfFormat);
    a.setPageSize(size);
    a.setPageOrientation(QPageLayout::Orientation(orientation));
    // Margins come after size and orientation, because Qt checks them against the current page.
    a.setPageMargins(margins, QPageLayout::Point);
    const QString setup = PrintSetup::toString(a);

    QPrinter b;
    b.setOutputFormat(QPrinter::PdfFormat);
    PrintSetup::apply(b, setup);
    // Sizes are compared in points, which also works for the custom page.
    QCOMPARE(b.pageLayout().pageSize().size(QPageSize::Point), size.size(QPageSize::Point));
    QCOMPARE(int(b.pageLayout().orientation()), orientation);
    QCOMPARE(b.pageLayout().margins(QPageLayout::Point), margins);
    // The same setup gives the same string.
    QCOMPARE(PrintSetup::toString(b), setup);
}

void TestPrintSetup::damagedStringsChangeNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("words") << "not a setup";
    QTest::newRow("page out of range") << "page=99999";
    QTest::newRow("negative page") << "page=-4";
    // One unreadable number rejects all four margins; the good ones are not applied.
    QTest::newRow("bad margins") << "margins=1,2,x,4";
    QTest::newRow("negative margins") << "margins=-1,-1,-1,-1";
    QTest::newRow("huge custom size") << "page=31&w=1e300&h=5";
    QTest::newRow("unknown printer") << "printer=No%20Such%20Printer";
}

void TestPrintSetup::damagedStringsChangeNothing()
{
    QFETCH(QString, setup);
    QPrinter fresh;
    fresh.setOutputFormat(QPrinter::PdfFormat);
    // The expected state is read from the printer itself, since its defaults depend on the
    // machine.
    const QPageLayout before = fresh.pageLayout();
    const QString printerName = fresh.printerName();
    PrintSetup::apply(fresh, setup);
    QVERIFY(fresh.pageLayout().isEquivalentTo(before));
    QCOMPARE(fresh.printerName(), printerName);
}

void TestPrintSetup::pageSetupThroughTheSeam()
{
    Dialogs::ScriptedProvider dialogs;
    QPrinter p;
    // Used in order: the first call is confirmed, the second cancelled.
    dialogs.pageSetupAnswers << true << false;
    QCOMPARE(PrintSetup::runPageSetup(p), PrintSetup::Result::Confirmed);
    QCOMPARE(PrintSetup::runPageSetup(p), PrintSetup::Result::Cancelled);
    QCOMPARE(dialogs.pageSetups, 2);
    // Whether a printer is installed or not, no box stands in for the dialog.
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestPrintSetup)
#include "tst_printsetup.moc"
