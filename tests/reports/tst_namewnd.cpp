// The name sheet before the passage print: what it shows, what it stores, and
// that only Continue prints.
#include "model/colours.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/printsetup.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "reports/namewnd.h"
#include "reports/reportwnd.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QtTest>

// Each test runs between init and cleanup with fresh globals, a new main window and a new scripted
// dialog provider. A test queues the answers it needs, drives the sheet by key or mouse, then
// reads the provider's counters and Globals::PlayerName.
class TestNameWnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout();
    void firstOpeningIsEmptyWithFocus();
    void showsTheResultSheetsTitleCase();
    void continueStoresAsTypedEvenWhenThePrintIsCancelled_data();
    void continueStoresAsTypedEvenWhenThePrintIsCancelled();
    void closeBoxStoresAndPrintsNothing();
    void background_data();
    void background();

private:
    // Owned by the test: init gets it and cleanup deletes it.
    MainWindow *w = nullptr;
    // Nothing here hands it on, so creating it is enough to put it in place. It must outlive the
    // windows, which may still ask it for an answer.
    Dialogs::ScriptedProvider *dialogs = nullptr;
};

void TestNameWnd::initTestCase()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    WebView::setRecordOnlyForTesting(true);
    MainWindow::SoundPlayer = [](const QString &) {};
}

void TestNameWnd::init()
{
    Globals::ResetAllForTesting();
    // The sheet shows the stored name, so the first-opening test depends on this being empty.
    Globals::PlayerName.clear();
    // With a setup already kept, the tests need to queue answers for the print dialog alone.
    Globals::PageSetup = QStringLiteral("page=0");
    QApplication::setPalette(QApplication::style()->standardPalette());
    w = MainWindow::instance();
    // cleanup deletes the window by hand. If a close deleted it too, it would be freed twice.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->ClozePassageEditField->setPlainText(QStringLiteral("The {1}________________ sat."));
    dialogs = new Dialogs::ScriptedProvider;
}

void TestNameWnd::cleanup()
{
    NameWnd::closeIfOpen();
    ReportWnd::closeIfOpen();
    delete w;
    // Objects given to deleteLater normally wait for the event loop. Sending those events here
    // destroys the closed sheets before the next test asks for an instance.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete dialogs;
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestNameWnd::layout()
{
    NameWnd *sheet = NameWnd::instance();
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Print Request"));
    QCOMPARE(sheet->size(), QSize(358, 120));
    // Equal minimum and maximum sizes mean that the user can't resize the sheet.
    QCOMPARE(sheet->minimumSize(), sheet->maximumSize());
    QVERIFY(!sheet->parentWidget());
    QCOMPARE(sheet->StaticText1->geometry(), QRect(23, 20, 224, 24));
    QCOMPARE(sheet->StaticText1->text(), QStringLiteral("Enter Your Name:"));
    const QFontInfo label(sheet->StaticText1->font());
    QCOMPARE(label.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(label.pixelSize(), 12);
    QVERIFY(label.bold());
    QCOMPARE(sheet->NameEF->geometry(), QRect(20, 46, 318, 22));
    QVERIFY(!sheet->NameEF->isReadOnly());
    QCOMPARE(sheet->PushButton1->geometry(), QRect(258, 80, 80, 20));
    QCOMPARE(sheet->PushButton1->text(), QStringLiteral("Continue"));
    QVERIFY(sheet->PushButton1->isDefault());
    // Centred on the main screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer centres may differ by one: a sheet 358 wide on a screen 1365 wide starts at 503 and
    // has its centre at 681, the screen at 682.
    QVERIFY(qAbs(sheet->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(sheet->geometry().center().y() - screen.center().y()) <= 1);
}

void TestNameWnd::firstOpeningIsEmptyWithFocus()
{
    NameWnd *sheet = NameWnd::instance();
    sheet->show();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QVERIFY(sheet->NameEF->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), sheet->NameEF);
    // Return presses Continue, which prints even an empty name.
    dialogs->printAnswers << false;
    QTest::keyClick(sheet->NameEF, Qt::Key_Return);
    // The counter goes up for each print dialog asked for, even when its answer is a cancel.
    QCOMPARE(dialogs->prints, 1);
    QVERIFY(Globals::PlayerName.isEmpty());
    QVERIFY(!sheet->isVisible());
}

void TestNameWnd::showsTheResultSheetsTitleCase()
{
    ReportWnd *result = ReportWnd::instance();
    result->NameEF->setText(QStringLiteral("mara quill"));
    result->PrintBtn_Action(); // Report Only, its print dialog cancelled
    QCOMPARE(dialogs->prints, 1);
    NameWnd *sheet = NameWnd::instance();
    sheet->show();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QCOMPARE(QApplication::focusWidget(), sheet->NameEF);
    QCOMPARE(sheet->NameEF->text(), QStringLiteral("Mara Quill"));
    // No selection: typing adds to the name.
    QVERIFY(!sheet->NameEF->hasSelectedText());
    // "Mara Quill" has 10 characters, so the cursor stands at the end.
    QCOMPARE(sheet->NameEF->cursorPosition(), 10);
}

void TestNameWnd::continueStoresAsTypedEvenWhenThePrintIsCancelled_data()
{
    QTest::addColumn<QString>("typed");
    // Title case would turn this into "Mara Quill". The row shows that this sheet, unlike the
    // result sheet, leaves the name alone.
    QTest::newRow("small letters") << "mara quill";
    QTest::newRow("spaces around") << "  Mara  ";
    QTest::newRow("empty") << "";
}

void TestNameWnd::continueStoresAsTypedEvenWhenThePrintIsCancelled()
{
    QFETCH(QString, typed);
    Globals::PlayerName = QStringLiteral("Earlier");
    dialogs->messageAnswers << Dialogs::Button::Yes;
    dialogs->printAnswers << false;
    // Runs in place of the modal loop, inside PrintRequest, so capturing locals by reference is
    // sound.
    dialogs->execAnswers << [&](QDialog *d) {
        auto *sheet = qobject_cast<NameWnd *>(d);
        sheet->NameEF->setText(typed);
        QTest::mouseClick(sheet->PushButton1, Qt::LeftButton);
        return sheet->result();
    };
    w->PrintRequest();
    QCOMPARE(dialogs->execTitles, QStringList{"Print Request"});
    QCOMPARE(dialogs->prints, 1);
    QCOMPARE(Globals::PlayerName, typed);
    // The next result sheet shows it.
    QCOMPARE(ReportWnd::instance()->NameEF->text(), typed);
}

void TestNameWnd::closeBoxStoresAndPrintsNothing()
{
    Globals::PlayerName = QStringLiteral("Earlier");
    NameWnd *sheet = NameWnd::instance();
    sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    sheet->NameEF->setText(QStringLiteral("Someone"));
    QTest::keyClick(sheet->NameEF, Qt::Key_Escape); // presses no button
    // A plain QDialog is rejected by Escape, but this sheet must stay open.
    QVERIFY(sheet->isVisible());
    sheet->close();
    QCOMPARE(Globals::PlayerName, QStringLiteral("Earlier"));
    QCOMPARE(dialogs->pageSetups + dialogs->prints, 0);
}

void TestNameWnd::background_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("light") << false << QColor(0xEB, 0xEC, 0xEB);
    QTest::newRow("dark") << true << QColor(0x33, 0x31, 0x31);
}

void TestNameWnd::background()
{
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    if (dark) {
        QPalette p;
        // Differs from the expected dark colour, so a sheet that merely inherited the application
        // palette would fail.
        p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        p.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(p);
    }
    QCOMPARE(NameWnd::instance()->palette().color(QPalette::Window), colour);
}

QTEST_MAIN(TestNameWnd)
#include "tst_namewnd.moc"
