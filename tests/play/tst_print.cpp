#include "fakespeech.h"

#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/printsetup.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "play/passageprint.h"
#include "reports/namewnd.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// The scripted dialogs, with a print dialog that prints to a PDF file.
class PdfDialogs : public Dialogs::ScriptedProvider {
public:
    QString pdf;
    QString setupSeen; // the page size the print dialog was given
    bool print(QPrinter *printer, QWidget *parent) override
    {
        setupSeen = printer->pageLayout().pageSize().key();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return ScriptedProvider::print(printer, parent);
    }
    bool pageSetup(QPrinter *printer, QWidget *parent) override
    {
        printer->setPageSize(QPageSize(QPageSize::A5));
        return ScriptedProvider::pageSetup(printer, parent);
    }
};

QStringList pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingToPrint();
    void answerNoPrintsNothing();
    void nameSheetStoresTheNameAsTypedAndPrints();
    void escapeLeavesTheNameSheetOpen();
    void longPassageOnSeveralPages();
    void pageSetupOnceConfirmed();
    void cancelledPrintDialogPrintsNothing();
    void blockPrinterAlwaysAdvances();

private:
    MainWindow *w = nullptr;
    QTemporaryDir dir;
};

void TestPrint::initTestCase()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    WebView::setRecordOnlyForTesting(true);
    QVERIFY(dir.isValid());
}

void TestPrint::init()
{
    Globals::ResetAllForTesting();
    Globals::PageSetup.clear();
    Globals::PlayerName.clear();
    w = MainWindow::instance();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
}

void TestPrint::cleanup()
{
    NameWnd::closeIfOpen();
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPrint::nothingToPrint()
{
    Dialogs::ScriptedProvider dialogs;
    w->PrintRequest();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Nothing to Print, Open a CLOZE Game first."));
    QVERIFY(dialogs.execTitles.isEmpty());
}

void TestPrint::answerNoPrintsNothing()
{
    Dialogs::ScriptedProvider dialogs;
    w->ClozePassageEditField->setPlainText(QStringLiteral("The cat sat."));
    dialogs.messageAnswers << Dialogs::Button::No;
    w->PrintRequest();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Do you want to PRINT the cloze in it's current state?"));
    QCOMPARE(dialogs.messages[0].buttons, (QList<Dialogs::Button>{Dialogs::Button::Yes, Dialogs::Button::No}));
    QVERIFY(dialogs.messages[0].title.isEmpty());
    QVERIFY(dialogs.execTitles.isEmpty());
    QCOMPARE(dialogs.prints, 0);
}

void TestPrint::nameSheetStoresTheNameAsTypedAndPrints()
{
    PdfDialogs dialogs;
    dialogs.pdf = dir.filePath(QStringLiteral("named.pdf"));
    Globals::PlayerName = QStringLiteral("Old Name");
    w->ClozePassageEditField->setPlainText(QStringLiteral("Brisk wind over the harbour."));
    dialogs.messageAnswers << Dialogs::Button::Yes;
    dialogs.pageSetupAnswers << true;
    dialogs.printAnswers << true;
    QString shown;
    dialogs.execAnswers << [&](QDialog *d) {
        auto *sheet = qobject_cast<NameWnd *>(d);
        shown = sheet->NameEF->text();
        sheet->NameEF->setText(QStringLiteral("  mara quill "));
        sheet->PushButton1->click();
        return int(QDialog::Accepted);
    };
    w->PrintRequest();
    QCOMPARE(dialogs.execTitles, QStringList{"Print Request"});
    QCOMPARE(shown, QStringLiteral("Old Name"));
    QCOMPARE(Globals::PlayerName, QStringLiteral("  mara quill "));
    QCOMPARE(dialogs.prints, 1);
    const QStringList pages = pdfPages(dialogs.pdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].contains(QStringLiteral("Cloze Passage")));
    QVERIFY(pages[0].contains(QStringLiteral("mara quill")));
    QVERIFY(pages[0].contains(QStringLiteral("Brisk wind over the harbour.")));
}

void TestPrint::escapeLeavesTheNameSheetOpen()
{
    NameWnd *sheet = NameWnd::instance();
    sheet->show();
    QTest::keyClick(sheet, Qt::Key_Escape);
    QVERIFY(sheet->isVisible());
}

void TestPrint::longPassageOnSeveralPages()
{
    PdfDialogs dialogs;
    dialogs.pdf = dir.filePath(QStringLiteral("long.pdf"));
    Globals::PageSetup = QStringLiteral("page=0"); // Letter, no page-setup dialog
    Globals::PlayerName = QStringLiteral("Tam");
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("line%1 of {%1}________________ text.").arg(i, 3, 10, QLatin1Char('0'));
    w->ClozePassageEditField->setPlainText(lines.join(QLatin1Char('\n')));
    QFont font = w->ClozePassageEditField->font();
    font.setPointSize(18);
    w->ClozePassageEditField->setFont(font);
    dialogs.printAnswers << true;
    w->PrintCloze();
    QCOMPARE(dialogs.pageSetups, 0);

    const QStringList pages = pdfPages(dialogs.pdf);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    // Title and name on the first page only.
    QVERIFY(pages[0].contains(QStringLiteral("Cloze Passage")));
    QVERIFY(pages[0].contains(QStringLiteral("Tam")));
    for (int i = 1; i < pages.size(); ++i)
        QVERIFY(!pages[i].contains(QStringLiteral("Cloze Passage")));
    // Every line exactly once, in order, none cut at a page break.
    QString all = pages.join(QLatin1Char('\n'));
    int from = 0;
    for (int i = 1; i <= 150; ++i) {
        const QString line = QStringLiteral("line%1 of {%1}________________ text.").arg(i, 3, 10, QLatin1Char('0'));
        const int at = all.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line));
        QCOMPARE(all.count(line), 1);
        from = at + line.size();
    }
}

void TestPrint::pageSetupOnceConfirmed()
{
    PdfDialogs dialogs;
    dialogs.pdf = dir.filePath(QStringLiteral("setup.pdf"));
    w->ClozePassageEditField->setPlainText(QStringLiteral("Short."));

    // Cancelled: printing goes on, and the next print asks again.
    dialogs.pageSetupAnswers << false;
    dialogs.printAnswers << true;
    w->PrintCloze();
    QCOMPARE(dialogs.pageSetups, 1);
    QCOMPARE(dialogs.prints, 1);
    QVERIFY(Globals::PageSetup.isEmpty());

    dialogs.pageSetupAnswers << true;
    dialogs.printAnswers << false;
    w->PrintCloze();
    QCOMPARE(dialogs.pageSetups, 2);
    QVERIFY(!Globals::PageSetup.isEmpty()); // kept although the print was cancelled

    // From now on only the print dialog, with the stored setup.
    dialogs.printAnswers << true;
    w->PrintCloze();
    QCOMPARE(dialogs.pageSetups, 2);
    QCOMPARE(dialogs.prints, 3);
    QCOMPARE(dialogs.setupSeen, QStringLiteral("A5"));
}

void TestPrint::cancelledPrintDialogPrintsNothing()
{
    PdfDialogs dialogs;
    dialogs.pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    Globals::PageSetup = QStringLiteral("page=0");
    w->ClozePassageEditField->setPlainText(QStringLiteral("Short."));
    w->PrintCloze();
    QCOMPARE(dialogs.prints, 1);
    QVERIFY(!QFile::exists(dialogs.pdf));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestPrint::blockPrinterAlwaysAdvances()
{
    QTextDocument doc;
    QFont huge;
    huge.setPointSize(100);
    doc.setDefaultFont(huge);
    doc.setPlainText(QStringLiteral("Big\nwords\nhere"));
    QImage image(600, 800, QImage::Format_RGB32);
    StyledTextPrinter text(doc, &image, 550);
    QPainter p(&image);
    int blocks = 0;
    qreal last = -1;
    // A block far lower than one line still takes that line.
    while (!text.atEnd() && blocks < 100) {
        text.drawBlock(p, 40, 10, 20);
        QVERIFY(text.position() > last);
        last = text.position();
        ++blocks;
    }
    QCOMPARE(blocks, 3);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
