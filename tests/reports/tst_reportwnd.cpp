// The result sheet opened by a finished game, and its three printed reports
// printed to PDF and read back.
#include "play/playhelpers.h"

#include "model/colours.h"
#include "model/texts.h"
#include "platform/dialogs.h"
#include "platform/printsetup.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "reports/reportwnd.h"
#include "support/looks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Play;

namespace {

// The scripted dialogs; the print dialog prints to a PDF file and notes the
// printable area, and whether the result sheet was still on screen.
class PdfDialogs : public Dialogs::ScriptedProvider {
public:
    // A test sets this before it prints, since print() gives it to the printer each time.
    QString pdf;
    QRectF paintRect;       // the printable area of the last print, in points
    QString pageSizeSeen;   // the page size the print dialog was given
    QPageSize setupChoice;  // what a page-setup dialog chooses, if valid
    // Once true it stays true, so one check at the end covers every dialog of the test.
    bool sheetShownAtDialog = false;
    bool pageSetup(QPrinter *printer, QWidget *parent) override
    {
        sheetShownAtDialog = sheetShownAtDialog || ReportWnd::isOpenAndVisible();
        // The base class takes the next scripted answer and counts the call.
        const bool confirmed = ScriptedProvider::pageSetup(printer, parent);
        // The choice is applied only on a confirmed dialog, as a cancelled one must leave the
        // printer alone.
        if (confirmed && setupChoice.isValid())
            printer->setPageSize(setupChoice);
        return confirmed;
    }
    bool print(QPrinter *printer, QWidget *parent) override
    {
        sheetShownAtDialog = sheetShownAtDialog || ReportWnd::isOpenAndVisible();
        // Read before anything is changed here, so it shows the page size that the report code
        // itself prepared.
        pageSizeSeen = printer->pageLayout().pageSize().key();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        // Read after the switch to PDF, so it describes the printer that will do the drawing. The
        // position checks measure from this rectangle.
        paintRect = printer->pageLayout().paintRect(QPageLayout::Point);
        // The file name is set even when the scripted answer is a cancel. No file appears then,
        // because nothing is painted.
        return ScriptedProvider::print(printer, parent);
    }
};

// Waits for the program and returns its standard output. A program that can't start or takes over
// a minute gives an empty string, which then fails the caller's comparison. The exit code isn't
// looked at.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page's lines as pdftotext lays them out, trimmed, blank lines dropped.
QStringList layoutLines(const QString &pdf)
{
    QStringList lines;
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The -layout option pads lines with spaces to keep their place on the page. Trimming
        // removes these, so lines compare by text alone.
        const QString t = line.trimmed();
        if (!t.isEmpty() && t != QLatin1String("\f"))
            lines << t;
    }
    return lines;
}

// Returns 0 when pdfinfo prints no page count, for example because there is no PDF, so a
// comparison with a real count fails.
int pageCount(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

// A word's box in points, measured from the top-left corner of the sheet of paper with y growing
// downwards. Positions within the printable area need the area's left and top added.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words of all pages in one list, in the order pdftotext reports them. The y values start
// again on each page, so position checks with this list suit one-page reports.
QList<Word> words(const QString &pdf)
{
    QList<Word> out;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The text is the fifth group in the markup but the first field of Word.
        out.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                    m.captured(4).toDouble()});
    }
    return out;
}

// The words page by page.
QList<QList<Word>> pagesOfWords(const QString &pdf)
{
    QList<QList<Word>> pages;
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // One pattern matches both page starts and words, so the matches come in document order and a
    // word belongs to the page opened last.
    static const QRegularExpression re(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The list is opened at the page tag, so a page without words still counts as a page.
        if (m.captured(0).startsWith(QLatin1String("<page")))
            pages.append(QList<Word>());
        else if (!pages.isEmpty())
            pages.last().append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return pages;
}

Word firstWord(const QList<Word> &all, const QString &text)
{
    for (const Word &w : all) {
        if (w.text == text)
            return w;
    }
    // Negative coordinates lie outside the page, so a word that wasn't printed fails the position
    // check that follows.
    return {QString(), -1, -1, -1, -1};
}

// A word's baseline: poppler boxes a word from its font's ascent above the
// baseline to its descent below; Liberation Serif has 0.891 and 0.216 em.
double baseline(const Word &w) { return w.yMin + (w.yMax - w.yMin) * 0.891 / (0.891 + 0.216); }

// The palette belongs to the application and outlasts a test, so init and cleanup both set it back
// to light. The style's own palette serves for that, whatever was set before.
void setDark(bool dark)
{
    if (!dark) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(p);
}

// A passage of four blanks: cat, dog, barn, river.
const QString kPassage = QStringLiteral("The cat saw a dog.\nNear the old barn ran a river.");
// Word numbers counted from 1 without spaces or punctuation: "cat" is 2, "dog" 5, "barn" 9 and
// "river" 12.
const QList<int> kBlanks{2, 5, 9, 12};

} // namespace

// Tests reach the reports in two ways. Some play a whole game through playGame and act on the
// sheet it opens; others set the game's counters in Globals and call the static print functions
// directly. Either way PdfDialogs answers the dialogs and sends the print to a file, which the
// poppler tools then read back.
class TestReportWnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sheetFields_data();
    void sheetFields();
    void controls_data();
    void controls();
    void openingShowsTheNameSelectedAndReportOnly();
    void background_data();
    void background();
    void printStoresTitleCaseAndPrintsAfterTheSheetHasGone();
    void cancelKeepsTheName_data();
    void cancelKeepsTheName();

    void reports_data();
    void reports();
    void pageSetupOnlyWhileNoSetupIsKept();
    void gameWithoutBlanks();
    void wordlistWithoutWrongTriesCongratulates();
    void longNameWrapsFrom30();
    void longReportsStayOnThePage_data();
    void longReportsStayOnThePage();
    void unwrittenReportSaysSo();

private:
    // Plays kPassage to its end with two wrong tries, the clock at 1:07; the
    // sheet is handed to sheetStep.
    void playGame(const std::function<void(ReportWnd *)> &sheetStep, const QString &playerName = {});
    QString pdfPath(const QString &name) const;

    // Shared by all tests and removed with the test object, so each test gives its PDF a name of
    // its own.
    QTemporaryDir dir;
    PdfDialogs *dialogs = nullptr;
};

void TestReportWnd::initTestCase()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    WebView::setRecordOnlyForTesting(true);
    // When this fails, Qt Test skips the test functions, which would have nowhere to write.
    QVERIFY(dir.isValid());
}

void TestReportWnd::init()
{
    Globals::ResetAllForTesting();
    Globals::PlayerName.clear();
    // Holds the reports' own page setup. Cleared, it makes the first report of each test ask for a
    // page setup, which is why the tests queue an answer for one.
    Globals::settings.clear();
    Globals::PageSetup.clear();
    played.clear();
    // Notes the names of the sounds and plays nothing. The list was emptied just before, so a test
    // sees its own sounds alone.
    MainWindow::SoundPlayer = [](const QString &name) { played << name; };
    setDark(false);
    dialogs = new PdfDialogs;
}

void TestReportWnd::cleanup()
{
    ReportWnd::closeIfOpen();
    // Destroys the closed sheet while its dialog provider still exists, and makes the next test's
    // instance() build a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete dialogs;
    dialogs = nullptr;
    setDark(false);
}

void TestReportWnd::cleanupTestCase()
{
    // instance() would make a window just to delete it, so it is asked for only when one exists.
    if (MainWindow::exists())
        delete MainWindow::instance();
}

QString TestReportWnd::pdfPath(const QString &name) const
{
    // VANTOLI_TEST_OUTPUT keeps the PDFs for looking at.
    const QString keep = qEnvironmentVariable("VANTOLI_TEST_OUTPUT");
    // The folder named by the variable isn't created here, so it has to exist already.
    return (keep.isEmpty() ? dir.path() : keep) + QLatin1Char('/') + name + QStringLiteral(".pdf");
}

void TestReportWnd::playGame(const std::function<void(ReportWnd *)> &sheetStep, const QString &playerName)
{
    // Sets up the passage and its window first. The name and the clock are set after it and so
    // hold whatever the setup does to them.
    MainWindow *w = windowWithPassage(kPassage, kBlanks);
    Globals::PlayerName = playerName;
    // One tick of the running timer takes 66 seconds to 67, shown as "1:07". That makes the
    // printed time the same in every run.
    Globals::ptime = 66;
    Globals::starttimer = true;
    w->Timer1_Action();
    // Queued before the first word is clicked, because filling the last blank opens the sheet from
    // within clickWord.
    dialogs->execAnswers << [&](QDialog *d) {
        auto *sheet = qobject_cast<ReportWnd *>(d);
        if (!sheet)
            return int(QDialog::Rejected);
        // The scripted answer stands in for exec, which would have shown the sheet. Key presses
        // and visibility checks need it on screen.
        sheet->show();
        sheetStep(sheet);
        return sheet->result();
    };
    // Blank 1 (cat) after dog, blank 3 (barn) after river; the others at once.
    const QList<QStringList> tries{{"dog", "cat"}, {"dog"}, {"river", "barn"}, {"river"}};
    for (int b = 0; b < tries.size(); ++b) {
        // Looked up anew for each blank, since filling one changes the text and moves the later
        // ones.
        const qsizetype at = shown(w).indexOf(QStringLiteral("{%1}").arg(b + 1));
        // A failed check in this helper leaves the helper alone. The calling test goes on, though
        // it is already marked as failed.
        QVERIFY(at >= 0);
        // One past the brace, so the press lands inside the blank's marker and not at its edge.
        QVERIFY(pressOn(w, int(at + 1)));
        for (const QString &word : tries[b])
            clickWord(w, word);
    }
    // The sheet was opened once, by the last word, and no other dialog was run.
    QCOMPARE(dialogs->execTitles, QStringList{"Vantoli Player Report"});
}

void TestReportWnd::sheetFields_data()
{
    QTest::addColumn<int>("blanks");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("incorrect");
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<bool>("applause");
    QTest::newRow("all right") << 5 << 0 << "5/5" << "0" << "100.0 %" << true;
    QTest::newRow("some wrong") << 5 << 2 << "3/5" << "2" << "60.0 %" << false;
    // 2 of 3 is 66.67 per cent, and the fraction is dropped.
    QTest::newRow("cut, not rounded") << 3 << 1 << "2/3" << "1" << "66.0 %" << false;
    // Wrong tries are subtracted from the number of blanks, and one blank can collect several, so
    // the result can go below zero.
    QTest::newRow("more wrong tries than blanks") << 2 << 3 << "-1/2" << "3" << "-50.0 %" << false;
    // -33.3 becomes -33. Rounding downwards would give -34.
    QTest::newRow("negative, cut toward zero") << 3 << 4 << "-1/3" << "4" << "-33.0 %" << false;
    // A value of zero has no digit before the point. The printed report uses the same form.
    QTest::newRow("zero per cent") << 4 << 4 << "0/4" << "4" << ".0 %" << false;
    // With no blanks there is nothing to divide by, and the result is set to zero. No wrong tries
    // alone doesn't earn applause.
    QTest::newRow("no blank") << 0 << 0 << "0/0" << "0" << ".0 %" << false;
    // In double arithmetic 29 / 50 * 100 comes out just below 58, and cutting makes it 57. The row
    // pins that, so a change in the order of the calculation shows up here.
    QTest::newRow("29 right of 50") << 50 << 21 << "29/50" << "21" << "57.0 %" << false;
}

void TestReportWnd::sheetFields()
{
    QFETCH(int, blanks);
    QFETCH(int, wrong);
    QFETCH(QString, correct);
    QFETCH(QString, incorrect);
    QFETCH(QString, percentage);
    QFETCH(bool, applause);
    Globals::SelectedWordCount = blanks;
    Globals::IncorrectWordCount = wrong;
    Globals::Playsound = false; // the sheet's applause does not ask
    Globals::starttimer = true;
    Globals::gtime = QStringLiteral("3:14");
    // The sheet fills its fields while it is built, so the counters must be set before this call.
    ReportWnd *sheet = ReportWnd::instance();
    QCOMPARE(sheet->CorrectEF->text(), correct);
    QCOMPARE(sheet->IncorrectEF->text(), incorrect);
    QCOMPARE(sheet->PercentageEF->text(), percentage);
    // Applause is for a full score with at least one blank.
    QCOMPARE(played, applause ? QStringList{"Clapping.wav"} : QStringList{});
    // The clock stops and keeps its text.
    QVERIFY(!Globals::starttimer);
    QCOMPARE(Globals::gtime, QStringLiteral("3:14"));
}

void TestReportWnd::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("StaticText1") << "StaticText1" << QRect(20, 123, 100, 20) << "Name:" << true;
    QTest::newRow("StaticText2") << "StaticText2" << QRect(20, 158, 100, 20) << "Correct:" << true;
    QTest::newRow("StaticText3") << "StaticText3" << QRect(20, 229, 100, 20) << "Percentage: " << true;
    QTest::newRow("PrintBtn") << "PrintBtn" << QRect(401, 263, 80, 20) << "Print" << false;
    QTest::newRow("CancelBtn") << "CancelBtn" << QRect(299, 263, 80, 20) << "Cancel" << false;
    QTest::newRow("StaticText4") << "StaticText4" << QRect(20, 193, 110, 20) << "Incorrect:" << true;
    QTest::newRow("CorrectEF") << "CorrectEF" << QRect(133, 156, 80, 22) << "" << false;
    QTest::newRow("IncorrectEF") << "IncorrectEF" << QRect(133, 192, 80, 22) << "" << false;
    QTest::newRow("PercentageEF") << "PercentageEF" << QRect(133, 227, 80, 22) << "" << false;
    // The text column is compared for labels and buttons only. For this box and the edit fields it
    // is just a filler.
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(265, 155, 216, 94) << "" << false;
    QTest::newRow("ReportCBox") << "ReportCBox" << QRect(280, 191, 181, 20) << "Report Only" << false;
    QTest::newRow("ReportCluesCBox") << "ReportCluesCBox" << QRect(280, 166, 190, 20) << "Report and Cloze" << false;
    QTest::newRow("ReportWlistCbox") << "ReportWlistCbox" << QRect(280, 216, 181, 20) << "Report + Wordlist" << false;
    QTest::newRow("StaticText5") << "StaticText5" << QRect(20, 26, 461, 20)
                                 << "Enter your name and then select the type of printout you wish." << true;
    QTest::newRow("StaticText6") << "StaticText6" << QRect(20, 47, 461, 63)
                                 << "Report Only will print the results and statistics, while Report + Wordlist "
                                    "Cloze will give you the statistics plus the incorrect attempts." << false;
    QTest::newRow("NameEF") << "NameEF" << QRect(133, 122, 348, 22) << "" << false;
}

void TestReportWnd::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    ReportWnd *sheet = ReportWnd::instance();
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Vantoli Player Report"));
    QCOMPARE(sheet->size(), QSize(501, 303));
    // The sheet has a fixed size, which the exact bounds below rely on.
    QCOMPARE(sheet->minimumSize(), sheet->maximumSize());
    auto *c = sheet->findChild<QWidget *>(name);
    QVERIFY(c);
    // Maps the corner to the sheet, so a control inside another widget is measured in the same
    // coordinates as the rest.
    QCOMPARE(QRect(c->mapTo(sheet, QPoint(0, 0)), c->size()), bounds);
    QVERIFY(c->isEnabled());
    if (auto *l = qobject_cast<QLabel *>(c))
        QCOMPARE(l->text(), text);
    else if (auto *b = qobject_cast<QAbstractButton *>(c))
        QCOMPARE(b->text(), text);
    // Arial resolves to its metric-compatible face, at 12 pixels.
    if (c != sheet->NameEF && c != sheet->GroupBox1) {
        // QFontInfo tells which font was really found, where the widget's own font would just
        // repeat the name asked for.
        const QFontInfo info(c->font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(info.pixelSize(), 12);
        QCOMPARE(info.bold(), bold);
    }
}

void TestReportWnd::openingShowsTheNameSelectedAndReportOnly()
{
    Globals::PlayerName = QStringLiteral("Old Name");
    ReportWnd *sheet = ReportWnd::instance();
    sheet->show();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QCOMPARE(sheet->NameEF->text(), QStringLiteral("Old Name"));
    // The whole name is selected here, while the name sheet of the passage print puts the cursor
    // behind it.
    QCOMPARE(sheet->NameEF->selectedText(), QStringLiteral("Old Name"));
    QCOMPARE(QApplication::focusWidget(), sheet->NameEF);
    // Typing replaces the name; Return presses Print.
    QVERIFY(sheet->PrintBtn->isDefault());
    QVERIFY(sheet->ReportCBox->isChecked());
    QVERIFY(!sheet->ReportCluesCBox->isChecked() && !sheet->ReportWlistCbox->isChecked());
    // On screen the buttons read "Report and Cloze", "Report Only", "Report + Wordlist".
    QVERIFY(sheet->ReportCluesCBox->y() < sheet->ReportCBox->y());
    QVERIFY(sheet->ReportCBox->y() < sheet->ReportWlistCbox->y());

    // A choice made once is not remembered by the next opening.
    sheet->ReportWlistCbox->setChecked(true);
    // Closing only schedules the sheet's deletion. The next line carries it out, so that the
    // instance() call below builds a new sheet and not the old one with its choice.
    sheet->CancelBtn_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ReportWnd::exists());
    QVERIFY(ReportWnd::instance()->ReportCBox->isChecked());
}

void TestReportWnd::background_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("light") << false << QColor(0xEB, 0xEC, 0xEB);
    QTest::newRow("dark") << true << QColor(0x33, 0x31, 0x31);
}

void TestReportWnd::background()
{
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    // Set before the sheet is created, because the sheet picks its colour at that moment.
    setDark(dark);
    ReportWnd *sheet = ReportWnd::instance();
    QCOMPARE(sheet->palette().color(QPalette::Window), colour);
    // Decided once: a later change of appearance leaves the open sheet alone.
    setDark(!dark);
    QCOMPARE(sheet->palette().color(QPalette::Window), colour);
    QVERIFY(sheet->autoFillBackground());
}

void TestReportWnd::printStoresTitleCaseAndPrintsAfterTheSheetHasGone()
{
    dialogs->pdf = pdfPath(QStringLiteral("titlecase"));
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << true;
    // The step types a new name, picks a report and presses Print while the sheet is open. All
    // checks on the printing come after playGame has returned.
    playGame(
        [](ReportWnd *sheet) {
            QCOMPARE(sheet->NameEF->text(), QStringLiteral("Old Name"));
            sheet->NameEF->setText(QStringLiteral("mara quill"));
            sheet->ReportCluesCBox->setChecked(true);
            QTest::mouseClick(sheet->PrintBtn, Qt::LeftButton);
        },
        QStringLiteral("Old Name"));
    QCOMPARE(Globals::PlayerName, QStringLiteral("Mara Quill"));
    QCOMPARE(dialogs->pageSetups, 1);
    QCOMPARE(dialogs->prints, 1);
    // The flag covers the page-setup dialog as well as the print dialog, so the sheet had to be
    // hidden before the first of them.
    QVERIFY(!dialogs->sheetShownAtDialog);
    // Only "Report and Cloze" printed.
    const QStringList lines = layoutLines(dialogs->pdf);
    QVERIFY(lines.contains(QStringLiteral("Cloze Passage")));
    QVERIFY(!lines.contains(QStringLiteral("Cloze Analysis")));
    QVERIFY(lines.contains(QStringLiteral("Mara Quill")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ReportWnd::exists());
    QVERIFY(!Globals::starttimer);
}

void TestReportWnd::cancelKeepsTheName_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

// All three ways out must behave alike: the sheet goes, the typed name and the chosen report are
// dropped, and nothing prints. No dialog answers are queued, as none may be asked for.
void TestReportWnd::cancelKeepsTheName()
{
    QFETCH(QString, how);
    playGame(
        [&](ReportWnd *sheet) {
            sheet->NameEF->setText(QStringLiteral("someone else"));
            sheet->ReportWlistCbox->setChecked(true);
            if (how == QLatin1String("button"))
                QTest::mouseClick(sheet->CancelBtn, Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(sheet->NameEF, Qt::Key_Escape);
            else
                sheet->close();
            QVERIFY(!sheet->isVisible());
        },
        QStringLiteral("Old Name"));
    QCOMPARE(Globals::PlayerName, QStringLiteral("Old Name"));
    QCOMPARE(dialogs->pageSetups, 0);
    QCOMPARE(dialogs->prints, 0);
    QVERIFY(!Globals::starttimer);
    // The clock has stopped, but its last text remains.
    QCOMPARE(Globals::gtime, QStringLiteral("1:07"));
}

void TestReportWnd::reports_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("section");
    QTest::newRow("Report Only") << "Report Only" << QStringList{};
    // Each line gives the right word and then the wrong tries made in its place.
    QTest::newRow("Report + Wordlist") << "Report + Wordlist"
                                       << QStringList{"Cloze Analysis", "cat - dog", "barn - river"};
    // The passage is printed with its numbered blanks, although the game has filled them all by
    // then.
    QTest::newRow("Report and Cloze")
        << "Report and Cloze"
        << QStringList{"Cloze Passage", "The {1}________________ saw a {2}________________.",
                       "Near the old {3}________________ ran a {4}________________."};
}

void TestReportWnd::reports()
{
    QFETCH(QString, report);
    QFETCH(QStringList, section);
    // Keeps the letters alone, so "Report + Wordlist" is written to reportwordlist.pdf.
    dialogs->pdf = pdfPath(report.toLower().remove(QRegularExpression(QStringLiteral("[^a-z]"))));
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << true;
    playGame([&](ReportWnd *sheet) {
        sheet->NameEF->setText(QStringLiteral("ada lovelace"));
        // The button is found by the text the user reads and clicked with the mouse, which also
        // checks that each text leads to its own report.
        for (QRadioButton *r : {sheet->ReportCBox, sheet->ReportCluesCBox, sheet->ReportWlistCbox}) {
            if (r->text() == report)
                QTest::mouseClick(r, Qt::LeftButton);
        }
        QTest::keyClick(sheet->NameEF, Qt::Key_Return);
    });
    QCOMPARE(dialogs->prints, 1);
    QCOMPARE(pageCount(dialogs->pdf), 1);

    const QStringList top{"Vantoli Report", "Ada Lovelace", "Correct: 2/4", "Incorrect Selections: 2",
                          "Percentage: 50.0 %", "Time: 1:07"};
    QCOMPARE(layoutLines(dialogs->pdf), top + section);

    // The layout in points, from the printable area's top-left corner.
    const QList<Word> all = words(dialogs->pdf);
    const double left = dialogs->paintRect.left();
    const double top0 = dialogs->paintRect.top();
    // Cut to whole points, as the expected positions are worked out from a whole page width.
    const int W = int(dialogs->paintRect.width());
    const double X = std::trunc(40 + (W - 520) / 2.0);
    auto near = [](double a, double b, double tolerance) { return qAbs(a - b) <= tolerance; };
    const Word title = firstWord(all, QStringLiteral("Vantoli"));
    const Word titleEnd = firstWord(all, QStringLiteral("Report"));
    // The centre of the title is taken from its first word's left edge and its last word's right
    // edge.
    QVERIFY2(near((title.xMin + titleEnd.xMax) / 2, left + W / 2.0, 0.05), qPrintable(QString::number(title.xMin)));
    QVERIFY(near(baseline(title), top0 + 43, 0.3));
    const Word name = firstWord(all, QStringLiteral("Ada"));
    const Word nameEnd = firstWord(all, QStringLiteral("Lovelace"));
    const double nameCentre = (name.xMin + nameEnd.xMax) / 2 - left;
    // The name's x is cut to a whole point, so its centre may lie up to one point left of the
    // middle but not to the right of it.
    QVERIFY2(nameCentre > W / 2.0 - 1.01 && nameCentre <= W / 2.0 + 0.01, qPrintable(QString::number(nameCentre)));
    const double h18 = (name.yMax - name.yMin);
    QVERIFY(near(baseline(name), top0 + 60 + h18 / 2, 0.3));
    // The height of a 14-point line of Liberation Serif: 14 * 1.107, about 15.5 points. The first
    // result line has its baseline half of that below 80.
    const double h14 = 14 * (0.891 + 0.216);
    const QStringList starts{"Correct:", "Incorrect", "Percentage:", "Time:"};
    for (int k = 0; k < 4; ++k) {
        const Word w = firstWord(all, starts[k]);
        QVERIFY2(near(w.xMin, left + X, 0.05), qPrintable(starts[k]));
        QVERIFY2(near(baseline(w), top0 + 80 + 20 * k + h14 / 2, 0.3), qPrintable(starts[k]));
    }
    // Report Only ends after the time, so there is no section to measure.
    if (section.isEmpty())
        return;
    const Word heading = firstWord(all, section[0].section(QLatin1Char(' '), 0, 0));
    // Compared with the uncut edge, unlike the result lines above. On an odd page width the two
    // differ by half a point.
    QVERIFY(near(heading.xMin, left + 40 + (W - 520) / 2.0, 0.05));
    QVERIFY(near(baseline(heading), top0 + 190, 0.3));
    const Word first = firstWord(all, section[1].section(QLatin1Char(' '), 0, 0));
    QVERIFY(near(first.xMin, left + 40 + (W - 520) / 2.0, 0.05));
    // The passage has its first baseline at 205 itself, the word list half a line lower, at about
    // 212.7.
    const double firstBaseline = report == QLatin1String("Report and Cloze") ? 205 : 205 + h14 / 2;
    QVERIFY2(near(baseline(first), top0 + firstBaseline, 0.3), qPrintable(QString::number(baseline(first) - top0)));

    // The reports are laid out in "Times": its metric-compatible face is embedded.
    QVERIFY(run(QStringLiteral("pdffonts"), {dialogs->pdf}).contains(QStringLiteral("LiberationSerif")));
}

// Runs four reports in a row against one stored setup. The counts of page-setup dialogs, 1, 2 and
// then still 2, show when the question is asked: after a cancelled setup again, after a confirmed
// one no more.
void TestReportWnd::pageSetupOnlyWhileNoSetupIsKept()
{
    dialogs->pdf = pdfPath(QStringLiteral("setup"));
    Globals::SelectedWordCount = 5;
    Globals::IncorrectWordCount = 1;
    Globals::PageSetup = QStringLiteral("page=0"); // the passage's setup is not the reports'
    dialogs->setupChoice = QPageSize(QPageSize::A5);

    // Page setup cancelled: printed with the defaults, nothing kept.
    dialogs->pageSetupAnswers << false;
    dialogs->printAnswers << true;
    ReportWnd::PrintreportOnly();
    QCOMPARE(dialogs->pageSetups, 1);
    QCOMPARE(dialogs->prints, 1);
    QVERIFY(Globals::settings.isEmpty());
    QVERIFY(layoutLines(dialogs->pdf).contains(QStringLiteral("Correct: 4/5")));

    // Asked again; confirmed and kept, although the print is cancelled.
    QFile::remove(dialogs->pdf);
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << false;
    ReportWnd::PrintReportWordlist();
    QCOMPARE(dialogs->pageSetups, 2);
    QCOMPARE(dialogs->prints, 2);
    QVERIFY(!Globals::settings.isEmpty());
    QVERIFY(!QFile::exists(dialogs->pdf));
    // A cancel is the user's choice and not a failure, so no message appears.
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(Globals::ReportString.isEmpty()); // a cancelled report changes nothing

    // From now on no page-setup dialog, and the kept setup is used.
    dialogs->printAnswers << true << true;
    ReportWnd::PrintReportCloze();
    ReportWnd::PrintreportOnly();
    QCOMPARE(dialogs->pageSetups, 2);
    QCOMPARE(dialogs->prints, 4);
    // A5 was chosen in the confirmed dialog two reports earlier, so it must have come from the
    // stored setup.
    QCOMPARE(dialogs->pageSizeSeen, QStringLiteral("A5"));
    // Storing the reports' setup leaves the passage's own untouched.
    QCOMPARE(Globals::PageSetup, QStringLiteral("page=0"));
}

void TestReportWnd::gameWithoutBlanks()
{
    // Displayed, a passage without blanks ends at once: 0/0, no applause from the sheet.
    dialogs->pdf = pdfPath(QStringLiteral("noblank"));
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << true;
    QString percent;
    // The answer reads the percentage and presses Print while the sheet exists. The sheet isn't
    // shown here, so click() is used and not a mouse event.
    dialogs->execAnswers << [&](QDialog *d) {
        auto *sheet = qobject_cast<ReportWnd *>(d);
        percent = sheet->PercentageEF->text();
        sheet->PrintBtn->click();
        return sheet->result();
    };
    Fixtures::buildPassage(QStringLiteral("No blank here."), {});
    // Turns off the game's own sounds. The sheet's applause ignores this setting, so an empty list
    // shows that the sheet didn't applaud.
    Globals::Playsound = false;
    // Ends the game at once and runs the answer queued above before it returns.
    freshWindow()->UpdateDisplay(true);
    QCOMPARE(percent, QStringLiteral(".0 %"));
    QVERIFY(played.isEmpty());
    const QStringList lines = layoutLines(dialogs->pdf);
    QVERIFY(lines.contains(QStringLiteral("Correct: 0/0")));
    QVERIFY(lines.contains(QStringLiteral("Percentage: .0 %")));
}

void TestReportWnd::wordlistWithoutWrongTriesCongratulates()
{
    dialogs->pdf = pdfPath(QStringLiteral("congratulations"));
    Globals::SelectedWordCount = 3;
    Globals::gtime = QStringLiteral("No Time Available");
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << true;
    // Called without a game, so the report works from the counters in Globals and from an empty
    // list of wrong tries.
    ReportWnd::PrintReportWordlist();
    const QString congratulations = QStringLiteral("Congratulations all word placements were correct!!");
    // An empty name leaves its line blank.
    QCOMPARE(layoutLines(dialogs->pdf),
             (QStringList{"Vantoli Report", "Correct: 3/3", "Incorrect Selections: 0", "Percentage: 100.0 %",
                          "Time: No Time Available", "Cloze Analysis", congratulations}));
    // The sentence is stored in the shared report text and not just drawn, so it is still there
    // after the print.
    QCOMPARE(Globals::ReportString, congratulations);
}

void TestReportWnd::longNameWrapsFrom30()
{
    dialogs->pdf = pdfPath(QStringLiteral("longname"));
    QStringList parts;
    // Twelve long words are far wider than a page at 18 points, and the number at the end of each
    // tells them apart.
    for (int i = 0; i < 12; ++i)
        parts << QStringLiteral("Bartholomew%1").arg(i);
    Globals::PlayerName = parts.join(QLatin1Char(' '));
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << true;
    ReportWnd::PrintreportOnly();
    const QList<Word> all = words(dialogs->pdf);
    const double left = dialogs->paintRect.left();
    const double W = int(dialogs->paintRect.width());
    // Words of one line share a baseline. Rounding evens out tiny differences, so the size of the
    // set is the number of lines.
    QSet<int> baselines;
    for (const Word &w : all) {
        if (!w.text.startsWith(QLatin1String("Bartholomew")))
            continue;
        // The name keeps 30 points free on either side, which is the same limit that decides
        // whether it wraps.
        QVERIFY2(w.xMin >= left + 30 - 0.05 && w.xMax <= left + 30 + (W - 60) + 0.05, qPrintable(w.text));
        baselines.insert(qRound(baseline(w)));
    }
    QCOMPARE(qAbs(firstWord(all, QStringLiteral("Bartholomew0")).xMin - (left + 30)) < 0.05, true);
    QVERIFY(baselines.size() >= 2);
    // The lines below the name move down by the lines it took beyond its first.
    const double h18 = 18 * (0.891 + 0.216);
    const Word correct = firstWord(all, QStringLiteral("Correct:"));
    // With three lines, for example, the results move down by 2 * 19.9 points.
    const double moved = (baselines.size() - 1) * h18;
    QVERIFY(
        qAbs(baseline(correct) - (dialogs->paintRect.top() + 80 + 14 * (0.891 + 0.216) / 2 + moved))
        <= 0.3);
}

void TestReportWnd::longReportsStayOnThePage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrongTries");
    QTest::addColumn<int>("passageWords");
    QTest::addColumn<int>("pages");
    QStringList words;
    while (words.join(QLatin1Char(' ')).size() < 300)
        words << QStringLiteral("Wilhelmina");
    // Cut to exactly 300 characters: 27 whole words with their spaces make 297, and "Wil" ends the
    // name.
    const QString longName = words.join(QLatin1Char(' ')).left(300);
    QStringList wrong;
    for (int i = 1; i <= 90; ++i)
        wrong << QStringLiteral("wrongword%1").arg(i);
    // Ninety wrong tries for one word make a single line far wider than the page. The word list
    // has no wrap width, so the page edge must break it, and the second entry must land below all
    // its parts.
    const QString manyWrong = QStringLiteral("harbour - ") + wrong.join(QStringLiteral(", "))
                              + Globals::LineEnd + QStringLiteral("sea - cat") + Globals::LineEnd;
    const QString oneWrong = QStringLiteral("cat - dog") + Globals::LineEnd;
    QTest::newRow("300-character name")
        << int(ReportRules::ReportKind::Only) << longName << oneWrong << 0 << 1;
    // Without a space to break at, the name has to be cut between letters.
    QTest::newRow("300-character name with no space")
        << int(ReportRules::ReportKind::Only) << QString(300, QLatin1Char('m')) << oneWrong << 0
        << 1;
    QTest::newRow("many wrong words on one line")
        << int(ReportRules::ReportKind::Wordlist) << QStringLiteral("Ada") << manyWrong << 0 << 1;
    // The long name takes part as well, so the heading and the passage start lower than their
    // designed places.
    QTest::newRow("1,354-word passage")
        << int(ReportRules::ReportKind::Cloze) << longName << oneWrong << 1354 << 3;
}

void TestReportWnd::longReportsStayOnThePage()
{
    // Every word on the page's drawing area, none over another, all of them
    // once and in order, on as many pages as it takes.
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, wrongTries);
    QFETCH(int, passageWords);
    QFETCH(int, pages);
    QStringList passage;
    for (int i = 1; i <= passageWords; ++i) {
        // Padded to four digits, so each word is distinct and of equal length, and a lost, doubled
        // or moved one shows in the final comparison.
        passage << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
        // Every twelfth word ends a sentence, and every 96th, after eight sentences, also ends a
        // paragraph.
        if (i % 12 == 0)
            passage.last() += (i % 96 == 0) ? QStringLiteral(".\n") : QStringLiteral(".");
    }
    Fixtures::buildPassage(passage.join(QLatin1Char(' ')), {3, 40, 700, 1350});
    Globals::PlayerName = name;
    Globals::SelectedWordCount = 4;
    Globals::IncorrectWordCount = 2;
    Globals::gtime = QStringLiteral("1:07");
    // Put in by hand in place of a played game. The counters above give "2/4" and 50 per cent, the
    // numbers expected at the end.
    Globals::ReportString = wrongTries;
    dialogs->pdf = pdfPath(QString::fromLatin1(QTest::currentDataTag())
                               .remove(QRegularExpression(QStringLiteral("[^a-z0-9]"))));
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << true;
    ReportWnd::PrintReport(ReportRules::ReportKind(kind));

    // The pages, to be looked at.
    const QString shot =
        Looks::screenshotPath(QStringLiteral("report-") + QFileInfo(dialogs->pdf).baseName());
    // pdftoppm adds a page number and the ending itself, so the path's last four characters are
    // taken off.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"),
                                     QStringLiteral("-png"), dialogs->pdf, shot.chopped(4)});

    const QRectF area = dialogs->paintRect;
    const QList<QList<Word>> printed = pagesOfWords(dialogs->pdf);
    // Checked before the pages are read one by one.
    QCOMPARE(printed.size(), pages);
    QString all;
    for (qsizetype p = 0; p < printed.size(); ++p) {
        const QList<Word> &onPage = printed[p];
        for (qsizetype i = 0; i < onPage.size(); ++i) {
            const Word &w = onPage[i];
            // Joined without spaces, because a word cut at a line's end comes back from the PDF as
            // two words.
            all += w.text;
            const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
            QVERIFY2(area.adjusted(-0.05, -0.05, 0.05, 0.05).contains(box),
                     qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(w.text)));
            // The font boxes of the designed heading and the passage under it
            // touch by half a point (their letters do not).
            for (qsizetype j = 0; j < i; ++j) {
                const Word &o = onPage[j];
                const QRectF other(QPointF(o.xMin, o.yMin), QPointF(o.xMax, o.yMax));
                // Each box is drawn in by 0.3 on every side, so overlaps of up to 0.6 points pass
                // and real overprinting doesn't. Comparing with the earlier words alone covers
                // each pair once.
                QVERIFY2(!box.adjusted(0.3, 0.3, -0.3, -0.3)
                              .intersects(other.adjusted(0.3, 0.3, -0.3, -0.3)),
                         qPrintable(
                             QStringLiteral("page %1: %2 over %3").arg(p + 1).arg(w.text, o.text)));
            }
        }
        // A later page begins at its top.
        if (p > 0)
            QVERIFY(qAbs(onPage.first().yMin - (area.top() + ReportRules::kLaterPageTop)) <= 1);
    }
    // The texts in the order in which they are drawn, put together from the sources that the
    // report uses.
    QString expected =
        AppTexts::kReport() + name
        + QStringLiteral("Correct: 2/4Incorrect Selections: 2Percentage: 50.0 %Time: 1:07");
    if (kind == int(ReportRules::ReportKind::Wordlist))
        expected += AppTexts::kClozeAnalysis() + wrongTries;
    else if (kind == int(ReportRules::ReportKind::Cloze))
        expected += AppTexts::kClozePassage()
                    + ReportRules::passageText(Globals::EditedWords, Globals::TotalWordCount);
    // With all white space gone from both sides, equality means that every character was printed
    // once and in order, wherever the lines and pages broke.
    QCOMPARE(all, expected.remove(QRegularExpression(QStringLiteral("\\s"))));
}

void TestReportWnd::unwrittenReportSaysSo()
{
    QTemporaryDir folder;
    // An ordinary file stands where the PDF's path needs a folder. Opening the PDF then fails for
    // every user, which taking away write permission wouldn't ensure for an administrator.
    QFile regular(folder.filePath(QStringLiteral("regular-file")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    dialogs->pdf = folder.filePath(QStringLiteral("regular-file/report.pdf"));
    Globals::SelectedWordCount = 5;
    dialogs->pageSetupAnswers << true;
    dialogs->printAnswers << true;
    ReportWnd::PrintreportOnly();
    // Both dialogs were confirmed, so this failure must be told to the user, once and with the
    // path that couldn't be written.
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Stop);
    QVERIFY(dialogs->messages[0].text.contains(dialogs->pdf));
    // Hidden files are listed too, so a temporary file left behind by the failed print would be
    // found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"regular-file"});
}

QTEST_MAIN(TestReportWnd)
#include "tst_reportwnd.moc"
