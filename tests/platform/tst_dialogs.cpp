// The real dialogs behind the seam: message boxes as the user sees and answers
// them, the page-setup dialog of our own, the print dialog printing to a PDF
// file with no printer installed, and opening a document on the desktop.
#include "platform/dialogs.h"
#include "platform/pagesetupdialog.h"
#include "support/modalscript.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Dialogs::Button;
using Dialogs::Icon;

// Test columns hold these enums as metatypes. The macro specializes a Qt template, so it has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Dialogs::Icon)
Q_DECLARE_METATYPE(Dialogs::Button)

namespace {

// Runs pdfinfo on the file and returns the trimmed text after "field:", or an empty string if the
// program does not start, does not finish within 30 seconds or prints no such line.
QString pdfInfo(const QString &pdf, const QString &field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return {};
    for (const QString &line :
         QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The colon belongs to the match, so that asking for "Page" would not pick up a line that
        // starts with "Pages:".
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

// A stand-in for the desktop's opener: notes its argument, answers with code.
QString fakeOpener(const QTemporaryDir &dir, int code)
{
    const QString path = dir.filePath(QStringLiteral("xdg-open"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The script writes its first argument to the file "asked" beside it and exits with the given
    // code. printf '%s' adds no newline, so the file can be compared exactly with the path handed
    // over. It names /bin/sh in full and uses printf, which common shells build in, because PATH
    // holds only this folder when it runs.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                     .arg(dir.filePath(QStringLiteral("asked")))
                     .arg(code)
                     .toUtf8());
    script.close();
    // Without the execute permission a search of PATH would pass the script over.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void messageBoxes_data();
    void messageBoxes();
    void pageSetupRules_data();
    void pageSetupRules();
    void pageSetupUnits_data();
    void pageSetupUnits();
    void pageSetupForAPdfPrinter_data();
    void pageSetupForAPdfPrinter();
    void printToPdfWithNoPrinter();
    void openDocument_data();
    void openDocument();

private:
    // The PATH found at the start, to which cleanup returns.
    QByteArray m_path;
};

void TestDialogs::initTestCase() { m_path = qgetenv("PATH"); }

// QtTest calls this after every test row, also after a failed one, so the PATH narrowed by
// openDocument does not outlast its row.
void TestDialogs::cleanup() { qputenv("PATH", m_path); }

// The first entry of buttons is also the default button, and captions lists the same buttons in
// the same order. The press column is an index into buttons, so 1 in a Yes, No, Cancel row presses
// No.
void TestDialogs::messageBoxes_data()
{
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QList<Button>>("buttons");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("press"); // index of the button pressed; -1: Escape
    QTest::addColumn<Button>("answer");
    QTest::addColumn<int>("qtIcon");

    QTest::newRow("stop, OK") << Icon::Stop << "There was a problem opening the Cloze Passage."
                              << "" << QList<Button>{Button::OK} << QStringList{"OK"} << 0
                              << Button::OK << int(QMessageBox::Critical);
    QTest::newRow("note with explanation, OK and Cancel, Cancel")
        << Icon::Note << "Stop the clock?"
        << "The time so far is kept." << QList<Button>{Button::OK, Button::Cancel}
        << QStringList{"OK", "Cancel"} << 1 << Button::Cancel << int(QMessageBox::Information);
    QTest::newRow("question, Yes No Cancel, No")
        << Icon::Question << "Save Cloze Passage?"
        << "" << QList<Button>{Button::Yes, Button::No, Button::Cancel}
        << QStringList{"Yes", "No", "Cancel"} << 1 << Button::No << int(QMessageBox::Question);
    QTest::newRow("Escape is Cancel")
        << Icon::Question << "Save file duck.vtp first?"
        << "" << QList<Button>{Button::Yes, Button::No, Button::Cancel}
        << QStringList{"Yes", "No", "Cancel"} << -1 << Button::Cancel << int(QMessageBox::Question);
    // With no Cancel button in the box, Escape is expected to answer with the only button there
    // is.
    QTest::newRow("plain, Escape on OK alone")
        << Icon::None << "Nothing to Print, Open a CLOZE Game first."
        << "" << QList<Button>{Button::OK} << QStringList{"OK"} << -1 << Button::OK
        << int(QMessageBox::NoIcon);
    // Text from files and users: markup and links are shown as typed.
    QTest::newRow("markup stays text")
        << Icon::Caution << "<b>duck</b>.vtp & <i>more</i>"
        << "<b>bold</b> <a href=\"http://127.0.0.1/\">link</a> <br> &amp;"
        << QList<Button>{Button::OK} << QStringList{"OK"} << 0 << Button::OK
        << int(QMessageBox::Warning);
}

// The message call returns only once the box is answered. The step that checks and closes the box
// is therefore queued before the call, and its captures by reference are still alive when it runs.
void TestDialogs::messageBoxes()
{
    QFETCH(Icon, icon);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(QList<Button>, buttons);
    QFETCH(QStringList, captions);
    QFETCH(int, press);
    QFETCH(Button, answer);
    QFETCH(int, qtIcon);

    QWidget parent;
    parent.show();
    ModalScript user;
    user.then([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &parent);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->informativeText(), informative);
        QCOMPARE(int(box->icon()), qtIcon);
        QVERIFY(box->windowTitle().isEmpty()
                || box->windowTitle() == QCoreApplication::applicationName());
        // Both lines are plain text: what the label shows is what was given.
        auto *main = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // The label is found by the object name Qt gives it inside QMessageBox. This check ends
        // the step with a clear failure, before a null pointer is used, should the name not be
        // found.
        QVERIFY(main);
        QCOMPARE(main->textFormat(), Qt::PlainText);
        // Qt creates the second label only when there is informative text, so it is looked for
        // only then.
        if (!informative.isEmpty()) {
            auto *info = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
            QVERIFY(info);
            QCOMPARE(info->textFormat(), Qt::PlainText);
            QCOMPARE(info->text(), informative);
        }
        // Captions without their keyboard marks ("&Yes" is Yes with Alt+Y).
        QStringList shown;
        for (QAbstractButton *b : box->buttons())
            shown << b->text().remove(QLatin1Char('&'));
        // Size and membership are compared instead of order, because QMessageBox arranges its
        // buttons by the conventions of the platform.
        QCOMPARE(shown.size(), captions.size());
        for (const QString &caption : captions)
            QVERIFY2(shown.contains(caption), qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(box->defaultButton()->text().remove(QLatin1Char('&')), captions.first());
        if (press < 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton([&] {
                   // Translates the seam's button into Qt's standard button, by which the box
                   // finds the push button to click.
                   switch (buttons.at(press)) {
                   case Button::OK:
                       return QMessageBox::Ok;
                   case Button::Cancel:
                       return QMessageBox::Cancel;
                   case Button::Yes:
                       return QMessageBox::Yes;
                   case Button::No:
                       return QMessageBox::No;
                   default:
                       return QMessageBox::NoButton;
                   }
               }()))
                ->click();
    });

    Dialogs::QtProvider qt;
    Dialogs::Message m;
    m.icon = icon;
    m.text = text;
    m.informative = informative;
    m.buttons = buttons;
    m.defaultButton = buttons.first();
    m.parent = &parent;
    QCOMPARE(qt.message(m), answer);
    // A matching answer alone would not prove that the box was seen, so the step must also have
    // run exactly once.
    QCOMPARE(user.ran(), 1);
    QVERIFY(user.unexpected().isEmpty());
}

// The asked and given margins are both in the row's unit, in the order left, top, right, bottom.
// Opposite margins must leave at least one inch of paper between them. If they do not, both shrink
// by the same factor: 6 + 9 = 15 has to fit into 7.5, so each is halved.
void TestDialogs::pageSetupRules_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QMarginsF>("asked");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QMarginsF>("given");
    QTest::newRow("A4, margins that fit")
        << int(QPageSize::A4) << int(QPageLayout::Portrait) << QMarginsF(20, 15, 10, 25)
        << int(QPageLayout::Millimeter) << QMarginsF(20, 15, 10, 25);
    QTest::newRow("Letter landscape, inches")
        << int(QPageSize::Letter) << int(QPageLayout::Landscape) << QMarginsF(1, 0.5, 1, 0.5)
        << int(QPageLayout::Inch) << QMarginsF(1, 0.5, 1, 0.5);
    // Only the negative sides become 0; the bottom margin of 12 stays as asked.
    QTest::newRow("negative margins are none")
        << int(QPageSize::A5) << int(QPageLayout::Portrait) << QMarginsF(-5, -1, 0, 12)
        << int(QPageLayout::Millimeter) << QMarginsF(0, 0, 0, 12);
    // 8.5 in across leaves 7.5 in for 6 + 9: cut to 3 and 4.5.
    QTest::newRow("too wide, cut in proportion")
        << int(QPageSize::Letter) << int(QPageLayout::Portrait) << QMarginsF(6, 1, 9, 1)
        << int(QPageLayout::Inch) << QMarginsF(3, 1, 4.5, 1);
    // Landscape Letter is 8.5 in high: 9 + 0 are cut to 7.5 (one inch less).
    QTest::newRow("too high after turning")
        << int(QPageSize::Letter) << int(QPageLayout::Landscape) << QMarginsF(0.5, 9, 0.5, 0)
        << int(QPageLayout::Inch) << QMarginsF(0.5, 7.5, 0.5, 0);
    // NaN and infinity count as no margin at all. The infinite top is not cut to the largest
    // margin that fits, and the two ordinary sides keep their 10.
    QTest::newRow("not a number") << int(QPageSize::A4) << int(QPageLayout::Portrait)
                                  << QMarginsF(qQNaN(), qInf(), 10, 10)
                                  << int(QPageLayout::Millimeter) << QMarginsF(0, 0, 10, 10);
}

void TestDialogs::pageSetupRules()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QMarginsF, asked);
    QFETCH(int, unit);
    QFETCH(QMarginsF, given);
    // The enums travel through the table as int, which needs no metatype declaration, and are cast
    // back here.
    const QPageLayout layout = PageSetupRules::layoutFor(QPageSize(QPageSize::PageSizeId(paper)),
                                                         QPageLayout::Orientation(orientation),
                                                         asked, QPageLayout::Unit(unit));
    QVERIFY(layout.isValid());
    QCOMPARE(int(layout.pageSize().id()), paper);
    QCOMPARE(int(layout.orientation()), orientation);
    const QMarginsF m = layout.margins(QPageLayout::Unit(unit));
    // Differences below 0.01 of the unit are accepted. A NaN that got through would fail here,
    // since every comparison with NaN is false.
    QVERIFY2(qAbs(m.left() - given.left()) < 0.01 && qAbs(m.top() - given.top()) < 0.01
                 && qAbs(m.right() - given.right()) < 0.01
                 && qAbs(m.bottom() - given.bottom()) < 0.01,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(m.left())
                            .arg(m.top())
                            .arg(m.right())
                            .arg(m.bottom())));
}

void TestDialogs::pageSetupUnits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::newRow("en_US") << "en_US" << int(QPageLayout::Inch);
    // QLocale reports a British imperial system for en_GB, distinct from the American one of
    // en_US. A rule that chose inches for everything not metric would fail on this row.
    QTest::newRow("en_GB, imperial but metric paper") << "en_GB" << int(QPageLayout::Millimeter);
    QTest::newRow("de_DE") << "de_DE" << int(QPageLayout::Millimeter);
}

void TestDialogs::pageSetupUnits()
{
    QFETCH(QString, locale);
    QFETCH(int, unit);
    QCOMPARE(int(PageSetupRules::unitFor(QLocale(locale))), unit);
}

void TestDialogs::pageSetupForAPdfPrinter_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("changed and confirmed") << true;
    QTest::newRow("changed and cancelled") << false;
}

// Both rows make the same changes in the dialog and differ only in the button pressed at the end,
// so the cancelled row shows that edits reach the printer on OK alone.
void TestDialogs::pageSetupForAPdfPrinter()
{
    QFETCH(bool, confirm);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); // millimetres
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Four different margins, so that a mix-up of sides would show in the values read from the
    // dialog and in the final layout.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                      QMarginsF(12, 14, 16, 18), QPageLayout::Millimeter));
    // A copy of the layout to compare with after Cancel.
    const QPageLayout before = printer.pageLayout();

    ModalScript user;
    user.then([&](QWidget *w) {
        auto *dlg = qobject_cast<PageSetupDialog *>(w);
        QVERIFY2(dlg, w->metaObject()->className());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Page Setup"));
        // It starts from the printer's setup.
        QCOMPARE(dlg->PaperSize->currentText(), QPageSize(QPageSize::A5).name());
        QVERIFY(dlg->Landscape->isChecked());
        QCOMPARE(dlg->MarginLeft->value(), 12.0);
        QCOMPARE(dlg->MarginBottom->value(), 18.0);
        QVERIFY(dlg->MarginLeft->suffix().contains(QLatin1String("mm")));
        // Letter, portrait; a left margin larger than the paper stops an inch short.
        dlg->PaperSize->setCurrentIndex(dlg->PaperSize->findData(int(QPageSize::Letter)));
        dlg->Portrait->setChecked(true);
        // The right margin comes first because the limit of the left one depends on it.
        dlg->MarginRight->setValue(20);
        dlg->MarginLeft->setValue(500);
        // Letter is 215.9 mm wide. Less the inch of 25.4 and the right margin of 20, that leaves
        // 170.5, to which the 500 is cut.
        QCOMPARE(dlg->MarginLeft->value(), 215.9 - 25.4 - 20);
        dlg->MarginLeft->setValue(30);
        dlg->Buttons->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(Dialogs::QtProvider().pageSetup(&printer, nullptr), confirm);
    // The default locale is shared by the whole process. It is set back ahead of the checks below,
    // since a failed check returns from the function at once.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(user.ran(), 1);
    if (!confirm) {
        QVERIFY(printer.pageLayout().isEquivalentTo(before));
        return;
    }
    const QPageLayout after = printer.pageLayout();
    QCOMPARE(after.pageSize().id(), QPageSize::Letter);
    QCOMPARE(after.orientation(), QPageLayout::Portrait);
    // Left and right are the values typed in the dialog. Top 14 and bottom 18 were not touched and
    // must come through the change of paper and orientation unaltered.
    QCOMPARE(after.margins(QPageLayout::Millimeter), QMarginsF(30, 14, 20, 18));
}

void TestDialogs::printToPdfWithNoPrinter()
{
    // An installed printer could be the one preselected in the dialog, and the checks below expect
    // the PDF entry.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("passage.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));

    ModalScript user;
    user.then([&](QWidget *w) {
        auto *dlg = qobject_cast<QPrintDialog *>(w);
        QVERIFY2(dlg, w->metaObject()->className());
        // With no printer the dialog offers printing to a PDF file, and has it chosen.
        auto *printers = dlg->findChild<QComboBox *>(QStringLiteral("printers"));
        // The printer list and the file name field are found by the object names they have inside
        // Qt's own dialog, so each pointer is checked before use.
        QVERIFY(printers);
        QStringList offered;
        for (int i = 0; i < printers->count(); ++i)
            offered << printers->itemText(i);
        QVERIFY2(offered.contains(QPrintDialog::tr("Print to File (PDF)")),
                 qPrintable(offered.join('|')));
        QCOMPARE(printers->currentText(), QPrintDialog::tr("Print to File (PDF)"));
        auto *file = dlg->findChild<QLineEdit *>(QStringLiteral("filename"));
        // The field must be enabled as well as present, as a user could not type a file name
        // otherwise.
        QVERIFY(file && file->isEnabled());
        // The name has to be in the field before OK is clicked, because accepting the dialog
        // passes it on to the printer.
        file->setText(pdf);
        auto *buttons = dlg->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(Dialogs::QtProvider().print(&printer, nullptr));
    QCOMPARE(user.ran(), 1);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), pdf);

    QPainter p;
    // Painting is what writes the file: begin fails if the output cannot be opened, and end
    // completes the document. The file is read only after that.
    QVERIFY(p.begin(&printer));
    p.drawText(QPointF(100, 100), QStringLiteral("Cloze Passage"));
    QVERIFY(p.end());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters.
    QCOMPARE(written.read(5), QByteArray("%PDF-"));
    // The checks above need no outside tool and have passed by now; only the page size below
    // depends on pdfinfo.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    // The page setup chosen before the print dialog is the page printed: A5, turned.
    const QString size = pdfInfo(pdf, QStringLiteral("Page size")); // "595 x 420 pts (A5)"
    // "595 x 420 pts (A5)" splits into 595, x, 420 and the rest, so parts 0 and 2 are width and
    // height. Width above height shows that the page is turned. The count is tested first, so that
    // an empty answer fails without indexing past the end.
    const QStringList parts = size.split(QLatin1Char(' '));
    QVERIFY2(parts.size() >= 3 && size.endsWith(QLatin1String("(A5)"))
                 && parts[0].toDouble() > parts[2].toDouble(),
             qPrintable(size));
}

// Only exit code 0 counts as opened. Two different failure codes and a missing opener must all be
// reported as false.
void TestDialogs::openDocument_data()
{
    QTest::addColumn<int>("opener"); // exit code of the desktop's opener; -1: there is none
    QTest::addColumn<bool>("opened");
    QTest::newRow("opened") << 0 << true;
    QTest::newRow("no program for the type") << 3 << false;
    QTest::newRow("the program failed") << 4 << false;
    QTest::newRow("no opener at all") << -1 << false;
}

void TestDialogs::openDocument()
{
    QFETCH(int, opener);
    QFETCH(bool, opened);
    QTemporaryDir bin;
    // For -1 the folder stays empty, so the search for an opener finds nothing.
    if (opener >= 0)
        QVERIFY(!fakeOpener(bin, opener).isEmpty());
    // Only our stand-in (or nothing at all) can be found.
    qputenv("PATH", QFile::encodeName(bin.path()));
    const QString manual = bin.filePath(QStringLiteral("Manual with spaces.pdf"));

    int answers = 0;
    // Starts as the opposite of what is expected, so the comparison can succeed only if the
    // callback has set it.
    bool answer = !opened;
    Dialogs::QtProvider().openDocument(manual, [&](bool ok) {
        ++answers;
        answer = ok;
    });
    // The answer may come after openDocument has returned, so this runs the event loop until it is
    // there, for up to a minute.
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 60000);
    QCOMPARE(answer, opened);
    // Without an opener no "asked" file exists to read.
    if (opener >= 0) {
        QFile asked(bin.filePath(QStringLiteral("asked")));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(asked.readAll()), manual);
    }
    // Gives a second answer already waiting in the event queue the chance to arrive, so that the
    // count proves a single call.
    QCoreApplication::processEvents();
    QCOMPARE(answers, 1);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
