/*
 * Drives printing from the request in the main window to a finished PDF, then reads that file back
 * to check text, positions and page breaks. Scripted dialogs answer in place of the user: a test
 * queues its answers first, calls PrintRequest or PrintCloze, and afterwards looks at the recorded
 * messages, the counts and the file. PrintRequest goes through the question and the name sheet,
 * whereas most tests call PrintCloze directly and set the name and page setup in Globals. The
 * pdftotext and pdftoppm programs must be installed, since the checks on the output rely on them.
 */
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
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The scripted dialogs, with a print dialog that prints to a PDF file.
class PdfDialogs : public Dialogs::ScriptedProvider {
public:
    // Set this before printing starts; print() hands it to the printer as the output file.
    QString pdf;
    QString setupSeen; // the page size the print dialog was given
    QRectF drawingArea; // the page's drawing area, in points from the paper's corner
    // Notes the layout as the application handed it over, then turns the output to the PDF file.
    // The base class still gives the scripted answer and does the counting, so a cancelled dialog
    // has changed the printer too.
    bool print(QPrinter *printer, QWidget *parent) override
    {
        setupSeen = printer->pageLayout().pageSize().key();
        drawingArea = printer->pageLayout().paintRect(QPageLayout::Point);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return ScriptedProvider::print(printer, parent);
    }
    // Chooses A5 before the scripted answer is given. Finding A5 in a later print that showed no
    // page setup therefore proves that the stored setup was used.
    bool pageSetup(QPrinter *printer, QWidget *parent) override
    {
        printer->setPageSize(QPageSize(QPageSize::A5));
        return ScriptedProvider::pageSetup(printer, parent);
    }
};

// Returns the text of each page, or an empty list if pdftotext is missing or takes over 30
// seconds.
QStringList pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    // pdftotext ends each page with a form feed, so two pages read "a\fb\f" and split into three
    // parts. The empty last part is dropped below, and only that one, so an earlier blank page
    // still counts.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// One word of a PDF page as pdftotext places it, in points from the top-left
// corner of the paper.
struct Word {
    QString text;
    QRectF box;
};

// Lists the words of each page in the order pdftotext reports them. The pattern matches either the
// start of a page or one word, so a single pass over the output is enough and a page without words
// still keeps its index.
QList<QList<Word>> pdfWords(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<QList<Word>> pages;
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<Word>());
            continue;
        }
        // A word before any page tag has no list to go into, and last() on an empty list is not
        // allowed.
        if (pages.isEmpty())
            continue;
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        pages.last().append({m.captured(5), QRectF(a, b)});
    }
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
    void pageLayoutInPoints();
    void longNameWrapsWithinTheMargins_data();
    void longNameWrapsWithinTheMargins();
    void pageSetupOnceConfirmed();
    void cancelledPrintDialogPrintsNothing();
    void blockPrinterAlwaysAdvances();
    void unwrittenFileSaysSo_data();
    void unwrittenFileSaysSo();

private:
    // Made anew by init and deleted by cleanup for each test, so nothing may keep this pointer
    // from one test to the next.
    MainWindow *w = nullptr;
    // Shared by the whole run, so files from earlier tests remain. Each test uses its own file
    // name, which matters most where a file must not exist.
    QTemporaryDir dir;
};

void TestPrint::initTestCase()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    // Has to come before the first window is made, so that its panel records addresses without
    // loading them.
    WebView::setRecordOnlyForTesting(true);
    QVERIFY(dir.isValid());
}

void TestPrint::init()
{
    Globals::ResetAllForTesting();
    // With no stored setup, the next print asks for the page setup; tests that want to skip that
    // dialog fill this string themselves.
    Globals::PageSetup.clear();
    Globals::PlayerName.clear();
    w = MainWindow::instance();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
}

void TestPrint::cleanup()
{
    // The Escape test leaves the sheet open on purpose, so it is closed here before the main
    // window goes.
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
    // execTitles lists the dialogs that were run, so an empty list shows that the request stopped
    // before the name sheet.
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
    // Runs in place of the sheet's own event loop. It reads the field before overwriting it, to
    // show that the sheet opens with the stored name, and then clicks the button as a user would.
    dialogs.execAnswers << [&](QDialog *d) {
        auto *sheet = qobject_cast<NameWnd *>(d);
        shown = sheet->NameEF->text();
        // The outer spaces and small letters are deliberate: the name must be stored exactly like
        // this, neither trimmed nor capitalised.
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
    // A QDialog hides itself on Escape by default, so the sheet has to stop that for this check to
    // hold.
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
    // Both placeholders take the same number, padded to three digits: 7 gives "line007 of {007}".
    // No line's text can then occur inside another's, and count() may demand exactly one.
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("line%1 of {%1}________________ text.").arg(i, 3, 10, QLatin1Char('0'));
    w->ClozePassageEditField->setPlainText(lines.join(QLatin1Char('\n')));
    QFont font = w->ClozePassageEditField->font();
    // 150 lines of 18 points need about 2700 points, well over two Letter pages of 792, hence at
    // least three pages.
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
    // Each search starts where the last match ended, so a line out of order is not found. The
    // count over the whole text catches one printed twice.
    int from = 0;
    for (int i = 1; i <= 150; ++i) {
        const QString line = QStringLiteral("line%1 of {%1}________________ text.").arg(i, 3, 10, QLatin1Char('0'));
        const int at = all.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line));
        QCOMPARE(all.count(line), 1);
        from = at + line.size();
    }
}

void TestPrint::pageLayoutInPoints()
{
    // One unit is one point from the drawing area's corner: the title's and
    // the name's baselines at 43 and 60, centred; the passage in a block from
    // x 40, y 60 (y 10 on later pages), W - 50 wide and H - 90 (H - 20) high.
    PdfDialogs dialogs;
    dialogs.pdf = dir.filePath(QStringLiteral("layout.pdf"));
    // On Letter, 612 by 792 points, margins of 36 leave W = 540 and H = 720. The passage block is
    // then 490 wide, from y 60 to 690 on the first page and from y 10 to 710 on later ones.
    Globals::PageSetup = QStringLiteral("page=0&margins=36,36,36,36");
    Globals::PlayerName = QStringLiteral("Mara Quill");
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Line %1 of a passage that runs on well past the width of one printed line, so it wraps.").arg(i);
    w->ClozePassageEditField->setPlainText(lines.join(QLatin1Char('\n')));
    QFont font = w->ClozePassageEditField->font();
    font.setPixelSize(18); // on paper: 18 points
    w->ClozePassageEditField->setFont(font);
    dialogs.printAnswers << true;
    w->PrintCloze();
    const QList<QList<Word>> pages = pdfWords(dialogs.pdf);
    QVERIFY(pages.size() >= 2);
    // Caught by the print dialog in points from the paper's corner, the same origin and unit as
    // the word boxes, so the two can be compared directly.
    const QRectF area = dialogs.drawingArea;
    QVERIFY(area.left() > 30); // the page setup's margins are used

    QFont times(QStringLiteral("Times"));
    times.setPixelSize(32);
    // A word's box ends at the font's descent and not at the baseline, so the descent is
    // subtracted from the box's bottom to find the baseline.
    const qreal titleDescent = QFontMetricsF(times).descent();
    times.setPixelSize(14);
    const qreal nameDescent = QFontMetricsF(times).descent();
    const QList<Word> &first = pages[0];
    // Guards the fixed indexes below: words 0 and 1 are the title, 2 and 3 the name, and the
    // passage comes after them.
    QVERIFY(first.size() > 6);
    QCOMPARE(first[0].text + QLatin1Char(' ') + first[1].text, QStringLiteral("Cloze Passage"));
    QCOMPARE(first[2].text + QLatin1Char(' ') + first[3].text, QStringLiteral("Mara Quill"));
    const QRectF title = first[0].box.united(first[1].box);
    const QRectF name = first[2].box.united(first[3].box);
    QVERIFY(qAbs(title.center().x() - area.center().x()) <= 1.0);
    QVERIFY(qAbs(title.bottom() - titleDescent - (area.top() + 43)) <= 1.0);
    QVERIFY(qAbs(name.center().x() - area.center().x()) <= 1.0);
    QVERIFY(qAbs(name.bottom() - nameDescent - (area.top() + 60)) <= 1.0);

    // Underlined: a dark rule under the title's baseline along its whole width.
    QProcess render;
    const QString png = dir.filePath(QStringLiteral("layout"));
    // At 72 dots per inch one pixel is one point, so PDF positions serve as pixel positions. The
    // singlefile option leaves out the page number, which makes the result layout.png.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                              QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                              QStringLiteral("-gray"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), dialogs.pdf, png});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const int baseline = qRound(area.top() + 43);
    qreal ruled = 0;
    // Looks at each pixel row between baseline and descent and keeps the best share of dark
    // pixels. The tail of the g alone covers little of a row, so only a rule can pass 90 percent.
    for (int y = baseline + 1; y <= baseline + int(titleDescent); ++y) {
        int dark = 0;
        // Two pixels are left out at each end, where the rule may be blurred, which is why the
        // width is reduced by 4 in the division.
        for (int x = int(title.left()) + 2; x < int(title.right()) - 2; ++x)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        ruled = qMax(ruled, dark / (title.width() - 4));
    }
    QVERIFY2(ruled > 0.9, qPrintable(QString::number(ruled)));

    // The passage: first page under the title and the name, later ones from the top.
    const qreal right = area.left() + area.width() - 10;
    qreal widest = 0;
    for (int p = 0; p < pages.size(); ++p) {
        // Skips the two title words and the two name words, which only the first page has.
        const QList<Word> words = p == 0 ? pages[p].mid(4) : pages[p];
        QVERIFY(!words.isEmpty());
        const qreal top = area.top() + (p == 0 ? 60 : 10);
        const qreal bottom = p == 0 ? top + area.height() - 90 : top + area.height() - 20;
        QVERIFY(qAbs(words.first().box.left() - (area.left() + 40)) <= 0.5);
        QVERIFY2(qAbs(words.first().box.top() - top) <= 1.0, qPrintable(QStringLiteral("page %1").arg(p + 1)));
        for (const Word &word : words) {
            QVERIFY2(word.box.right() <= right + 0.5, qPrintable(word.text));
            QVERIFY(word.box.bottom() <= bottom + 0.5);
            widest = qMax(widest, word.box.right());
        }
        if (p > 0)
            QVERIFY(!words.first().box.intersects(title));
    }
    // The lines do use the block's width.
    QVERIFY(widest > right - 60);
    // Each line once: a paragraph cut by a page break is not repeated.
    int printed = 0;
    // The capitalised word "Line" stands once in each paragraph; the "line," further on differs in
    // case and is not counted. A repeated paragraph start would push the total above 120.
    for (const QList<Word> &words : pages) {
        for (const Word &word : words)
            printed += word.text == QLatin1String("Line") ? 1 : 0;
    }
    QCOMPARE(printed, 120);
}

void TestPrint::longNameWrapsWithinTheMargins_data()
{
    QTest::addColumn<QString>("name");
    QStringList words;
    // Each word adds 12 characters with its space, so 25 words make 299 and a 26th is added.
    // Cutting at 300 leaves 25 words and a trailing space.
    while (words.join(QLatin1Char(' ')).size() < 300)
        words << QStringLiteral("Bartholomew");
    QTest::newRow("300 characters in words") << words.join(QLatin1Char(' ')).left(300);
    // Offers no space to break at, so the name has to be split inside the word to stay within the
    // width.
    QTest::newRow("300 characters in one word") << QString(300, QLatin1Char('m'));
}

void TestPrint::longNameWrapsWithinTheMargins()
{
    // From x 30 within W - 60, its lines one under the other from the baseline
    // at 60; the passage begins under the last one.
    QFETCH(QString, name);
    PdfDialogs dialogs;
    dialogs.pdf = dir.filePath(QStringLiteral("longname.pdf"));
    Globals::PageSetup = QStringLiteral("page=0&margins=36,36,36,36");
    Globals::PlayerName = name;
    w->ClozePassageEditField->setPlainText(QStringLiteral("Harbour lights over the quay."));
    dialogs.printAnswers << true;
    w->PrintCloze();
    const QList<QList<Word>> pages = pdfWords(dialogs.pdf);
    QCOMPARE(pages.size(), 1);
    const QRectF area = dialogs.drawingArea;
    const QList<Word> &page = pages[0];
    QCOMPARE(page[0].text + QLatin1Char(' ') + page[1].text, QStringLiteral("Cloze Passage"));
    QString printed;
    QList<double> bottoms;
    qsizetype i = 2;
    // Collects the name's words up to the first word of the passage. The index is declared outside
    // the loop because it marks the passage's start for the checks below.
    for (; i < page.size() && page[i].text != QLatin1String("Harbour"); ++i) {
        const Word &word = page[i];
        printed += word.text;
        QVERIFY2(word.box.left() >= area.left() + 30 - 0.5
                     && word.box.right() <= area.right() - 30 + 0.5,
                 qPrintable(word.text));
        // Words on one line share a bottom edge, so a new entry is made only when the edge drops
        // by more than a point. This leaves one entry per printed line.
        if (bottoms.isEmpty() || word.box.bottom() > bottoms.last() + 1)
            bottoms << word.box.bottom();
    }
    // Line breaks lose spaces and may split a word, so both sides are compared without spaces. A
    // letter lost or doubled at a break still shows.
    QCOMPARE(printed, QString(name).remove(QLatin1Char(' ')));
    QVERIFY(bottoms.size() >= 2);
    QFont times(QStringLiteral("Times"));
    times.setPixelSize(14);
    const QFontMetricsF fm(times);
    QVERIFY(qAbs(page[2].box.bottom() - fm.descent() - (area.top() + 60)) <= 1.0);
    // The passage's first line at the top of its block, under the name's last baseline.
    QVERIFY(i < page.size());
    const double lastBaseline = bottoms.last() - fm.descent();
    // A name on one line has its last baseline at 60, the place where the layout test expects the
    // passage. Here the same rule is checked with the block pushed down by the extra lines.
    QVERIFY2(qAbs(page[i].box.top() - lastBaseline) <= 1.0,
             qPrintable(QStringLiteral("%1 %2").arg(page[i].box.top()).arg(lastBaseline)));
    // Makes sure that the name really took more than one line; otherwise the check above would
    // prove nothing new.
    QVERIFY(lastBaseline > area.top() + 60 + fm.height());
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
    // setupSeen is overwritten at each print, so this A5 belongs to the third one. No page setup
    // dialog ran for it, so the size came from the stored string.
    QCOMPARE(dialogs.setupSeen, QStringLiteral("A5"));
}

void TestPrint::cancelledPrintDialogPrintsNothing()
{
    PdfDialogs dialogs;
    dialogs.pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    Globals::PageSetup = QStringLiteral("page=0");
    w->ClozePassageEditField->setPlainText(QStringLiteral("Short."));
    // No print answer is queued, and the scripted dialog then counts as cancelled. It is still
    // counted in prints, so 1 means asked, not printed.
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
    // Starts below zero, so that the check inside the loop also accepts a first position of 0.
    qreal last = -1;
    // A block far lower than one line still takes that line.
    while (!text.atEnd() && blocks < 100) {
        // The block is 20 high while the font is 100 points. Each call must take one line all the
        // same, so the three short paragraphs need three calls.
        text.drawBlock(p, 40, 10, 20);
        QVERIFY(text.position() > last);
        last = text.position();
        ++blocks;
    }
    QCOMPARE(blocks, 3);
}

void TestPrint::unwrittenFileSaysSo_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QByteArray>("before"); // the file's bytes before the print; empty: no file
    // The path uses a regular file as if it were a folder, so the output cannot be created there,
    // whoever runs the test.
    QTest::newRow("folder that cannot be made") << "regular-file/out.pdf" << false << QByteArray();
    QTest::newRow("full disk") << "full.pdf" << true << QByteArray();
    QTest::newRow("full disk, an older printout kept")
        << "older.pdf" << true << QByteArray("%PDF-1.4 older printout");
}

void TestPrint::unwrittenFileSaysSo()
{
    // Nothing half-written is left: no empty file, the older one unchanged,
    // no temporary file beside it; a box names the file.
    QFETCH(QString, where);
    QFETCH(bool, fullDisk);
    QFETCH(QByteArray, before);
    QTemporaryDir folder;
    // Made in every row, so the folder listing at the end always has this file to expect.
    QFile regular(folder.filePath(QStringLiteral("regular-file")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    PdfDialogs dialogs;
    dialogs.pdf = folder.filePath(where);
    if (!before.isEmpty()) {
        QFile older(dialogs.pdf);
        // The older printout is written before the size limit is lowered, and its content is
        // compared byte for byte afterwards.
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write(before) == before.size());
    }
    Globals::PageSetup = QStringLiteral("page=0");
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("line%1 of {%1}________________ text.").arg(i);
    w->ClozePassageEditField->setPlainText(lines.join(QLatin1Char('\n')));
    dialogs.printAnswers << true;

    // A full disk without root: the process may write no file longer than 1000 bytes.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, and the program can report it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (fullDisk) {
        rlimit full = old;
        // Only the soft limit is lowered. The hard one stays as it was, so the old value can be
        // put back without special rights.
        full.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
    }
    w->PrintCloze();
    // Restored before any check, because a failed QCOMPARE returns from the function at once and
    // would leave the limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(dialogs.messages.size(), 1);
    // A copy, so it does not depend on the message list, which is cleared further down.
    const Dialogs::Message box = dialogs.messages[0];
    QCOMPARE(box.icon, Dialogs::Icon::Stop);
    QCOMPARE(box.text,
             QStringLiteral(
                 "The printed file \u201c%1\u201d could not be written: nothing was printed to it.")
                 .arg(QDir::toNativeSeparators(dialogs.pdf)));
    if (before.isEmpty()) {
        QVERIFY(!QFileInfo::exists(dialogs.pdf));
    } else {
        QFile older(dialogs.pdf);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), before);
    }
    // Hidden files are included so that a temporary file whose name starts with a dot would be
    // noticed too.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected{QStringLiteral("regular-file")};
    if (!before.isEmpty())
        expected.prepend(QFileInfo(dialogs.pdf).fileName());
    QCOMPARE(left, expected);

    // With room again the same print is whole.
    dialogs.messages.clear();
    dialogs.pdf = folder.filePath(QStringLiteral("room.pdf"));
    dialogs.printAnswers << true;
    w->PrintCloze();
    QVERIFY(dialogs.messages.isEmpty());
    // The text of the last of the 200 lines shows that the output reaches its end and that the
    // earlier failure left nothing behind to block printing.
    QVERIFY(pdfPages(dialogs.pdf).join(QString()).contains(QStringLiteral("line200 of")));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
