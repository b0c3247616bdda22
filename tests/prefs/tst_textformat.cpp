// The text-format sheet: which font and size it shows on opening, the sample,
// Change and Cancel; and the popup menus' change raised once for every row
// selected, by code or by the user.
#include "prefsfixture.h"

#include "platform/popupmenu.h"
#include "prefs/fontchoice.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>

using namespace PrefsFixture;

// Every test gets a fresh home, dialog provider and settings from init(). A sheet is opened on a
// font that was applied to the passage, stored in Preferences or absent, its rows are set, and one
// of its buttons or Escape closes it. The outcome is then read in three places that must agree:
// the main window's fonts, the Preferences statics and the bytes of the file.
class TestTextFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void popupChangeOncePerSelection();
    void preselection_data();
    void preselection();
    void change_data();
    void change();
    void changeWithNoFontRow();
    void changeStoresWhatThePreferencesWindowChose();
    void cancelChangesNothing();
    void writeErrorStillCloses();

private:
    TextFormatWindow *open();
    std::unique_ptr<Home> home;
    std::unique_ptr<Dialogs::ScriptedProvider> dialogs;
};

void TestTextFormat::initTestCase()
{
    MainWindow::SoundPlayer = [](const QString &) {};
    // The tests select this family by name. Without it the run stops here with one clear failure,
    // since Qt Test skips the test functions when initTestCase() fails.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")));
}

void TestTextFormat::init()
{
    SpeechSynthesizer::setVoicesForTesting(fewVoices());
    resetSettings();
    home = std::make_unique<Home>();
    dialogs = std::make_unique<Dialogs::ScriptedProvider>();
}

void TestTextFormat::cleanup()
{
    closeWindows();
    dialogs.reset();
    home.reset();
    SpeechSynthesizer::setEngineForTesting({});
}

TextFormatWindow *TestTextFormat::open()
{
    // The main window is shown before the sheet is made, so the sheet opens over a visible window.
    mainWindow()->show();
    return TextFormatWindow::instance();
}

void TestTextFormat::popupChangeOncePerSelection()
{
    PopupMenu popup;
    popup.setRows({"a", "b", "c"});
    QSignalSpy change(&popup, &PopupMenu::change);
    QCOMPARE(popup.listIndex(), -1);
    QCOMPARE(change.count(), 0); // filling selects and raises nothing

    popup.setListIndex(1);
    QCOMPARE(change.count(), 1);
    popup.setListIndex(1); // the row already selected: raised all the same
    QCOMPARE(change.count(), 2);
    popup.setListIndex(-1); // no row: nothing to raise
    QCOMPARE(popup.listIndex(), -1);
    QCOMPARE(change.count(), 2);
    // With three rows the valid indexes are 0 to 2; 7 deselects like -1 and raises nothing.
    popup.setListIndex(7); // no such row
    QCOMPARE(popup.listIndex(), -1);
    QCOMPARE(change.count(), 2);

    // A user's choice, once.
    popup.setListIndex(0);
    popup.show();
    QTest::keyClick(&popup, Qt::Key_Down);
    QCOMPARE(popup.currentText(), QStringLiteral("b"));
    // Two from before, one for setListIndex(0) and one for the key make 4.
    QCOMPARE(change.count(), 4);
}

// An applied font takes precedence over the stored one, and the stored one serves when none was
// applied. The two differ in some rows so that the source of the selection shows.
void TestTextFormat::preselection_data()
{
    QTest::addColumn<QString>("appliedFont"); // empty: no font applied in this run
    QTest::addColumn<double>("appliedSize");
    QTest::addColumn<QString>("storedFont");
    QTest::addColumn<qint64>("storedSize");
    QTest::addColumn<QString>("fontRow"); // the selected row's text; "(none)", or "(drawn)": the family drawn for the name
    QTest::addColumn<QString>("sizeRow");
    QTest::newRow("first start, Helvetica is no installed family") << "" << 0.0 << "Helvetica" << qint64(18)
                                                                   << "(drawn)" << "18";
    // An empty name selects no row at all, unlike a name that is not installed, which selects the
    // family drawn in its place.
    QTest::newRow("none applied, nothing stored") << "" << 0.0 << "" << qint64(18) << "(none)" << "18";
    QTest::newRow("none applied, stored font installed") << "" << 0.0 << "DejaVu Serif" << qint64(24)
                                                         << "DejaVu Serif" << "24";
    // 13 is not offered. A stored size without a row ends at 14, but the same 13 as an applied
    // size, further down, ends at 36.
    QTest::newRow("none applied, stored size not a row") << "" << 0.0 << "DejaVu Serif" << qint64(13)
                                                         << "DejaVu Serif" << "14";
    QTest::newRow("applied font and size") << "DejaVu Serif" << 16.0 << "Helvetica" << qint64(36)
                                           << "DejaVu Serif" << "16";
    QTest::newRow("applied font removed since") << "Gone Sans" << 18.0 << "DejaVu Serif" << qint64(18)
                                                << "(drawn)" << "18";
    QTest::newRow("applied size not a row") << "DejaVu Serif" << 13.0 << "DejaVu Serif" << qint64(13)
                                            << "DejaVu Serif" << "36";
    // An applied size of 0 does not go to 36 as the applied 13 does; it ends at 14, like a stored
    // size without a row.
    QTest::newRow("applied with a size of letters") << "DejaVu Serif" << 0.0 << "DejaVu Serif" << qint64(0)
                                                    << "DejaVu Serif" << "14";
}

void TestTextFormat::preselection()
{
    QFETCH(QString, appliedFont);
    QFETCH(double, appliedSize);
    QFETCH(QString, storedFont);
    QFETCH(qint64, storedSize);
    QFETCH(QString, fontRow);
    QFETCH(QString, sizeRow);
    if (!appliedFont.isEmpty())
        mainWindow()->ApplyPassageFont(appliedFont, appliedSize);
    // Assigned after ApplyPassageFont(), so the row's stored values stand whatever that call did
    // to them.
    Preferences::defaultfont = storedFont;
    Preferences::defaultfontsize = storedSize;

    TextFormatWindow *t = open();

    QCOMPARE(t->windowTitle(), QStringLiteral("Change Text Formatting"));
    const QStringList families = FontChoice::installedFamilyRows();
    QCOMPARE(t->FontPopupMenu->count(), families.size());
    // value(0) yields an empty string on an empty list, where at(0) would assert.
    QCOMPARE(t->FontPopupMenu->itemText(0), families.value(0));
    if (fontRow == QLatin1String("(none)"))
        QCOMPARE(t->FontPopupMenu->listIndex(), -1);
    else if (fontRow == QLatin1String("(drawn)"))
        QCOMPARE(t->FontPopupMenu->currentText(),
                 FontChoice::drawnFamily(appliedFont.isEmpty() ? storedFont : appliedFont));
    else
        QCOMPARE(t->FontPopupMenu->currentText(), fontRow);
    QCOMPARE(t->SizePopupMenu->currentText(), sizeRow);

    // The sample follows the rows selected; its text stays.
    QCOMPARE(t->SampleST->text(), QStringLiteral("Sample Font"));
    QCOMPARE(t->SampleST->font().pixelSize(), sizeRow.toInt());
    // With no row selected there is no family name for the sample to follow.
    if (t->FontPopupMenu->listIndex() >= 0)
        QCOMPARE(t->SampleST->font().family(), t->FontPopupMenu->currentText());
}

void TestTextFormat::change_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("listPixels");
    // The word list knows two sizes in these rows: 14 for passage sizes 9 and 16, and 18 for sizes
    // 18 and 36. The passage itself takes the chosen size.
    QTest::newRow("9") << "9" << 14;
    QTest::newRow("16") << "16" << 14;
    QTest::newRow("18") << "18" << 18;
    QTest::newRow("36") << "36" << 18;
}

void TestTextFormat::change()
{
    QFETCH(QString, size);
    QFETCH(int, listPixels);
    MainWindow *w = mainWindow();
    TextFormatWindow *t = open();
    // findText() returns -1 for a text that is not listed, which would deselect the row; the
    // sample checks below would then fail before Change is clicked.
    t->FontPopupMenu->setListIndex(t->FontPopupMenu->findText(QStringLiteral("DejaVu Serif")));
    t->SizePopupMenu->setListIndex(t->SizePopupMenu->findText(size));
    QCOMPARE(t->SampleST->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(t->SampleST->font().pixelSize(), size.toInt());

    t->ChangePushButton->click();

    // The sheet may already be deleted, so exists() is asked first and the pointer is used only
    // while a sheet is still there.
    QVERIFY(!TextFormatWindow::exists() || !t->isVisible());
    QCOMPARE(w->ClozePassageEditField->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w->ClozePassageEditField->font().pixelSize(), size.toInt());
    QCOMPARE(w->WordListBox->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w->WordListBox->font().pixelSize(), listPixels);
    QCOMPARE(w->PassageFontFamily(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w->PassageFontSize(), size.toDouble());
    QCOMPARE(Preferences::defaultfont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(Preferences::defaultfontsize, size.toLongLong());
    // No voice was chosen, so the first and fourth lines stay empty. For size 16 the file reads:
    // empty, DejaVu Serif, 16, empty, True.
    QCOMPARE(home->bytes(), QByteArray("\nDejaVu Serif\n") + size.toLatin1() + QByteArray("\n\nTrue\n"));
    QVERIFY(dialogs->messages.isEmpty());

    // The next opening is a fresh sheet showing what was applied.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Proves that the old sheet is destroyed, so open() has to build a new one and cannot hand
    // back the one just closed.
    QVERIFY(!TextFormatWindow::exists());
    TextFormatWindow *again = open();
    QCOMPARE(again->FontPopupMenu->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(again->SizePopupMenu->currentText(), size);
}

void TestTextFormat::changeWithNoFontRow()
{
    // No font stored: no row is selected.
    home->write("\n\n18\n\nTrue\n");
    Preferences::InitPreferences();
    MainWindow *w = mainWindow();
    // Taken before Change, as the family that has to survive it.
    const QString systemFamily = w->ClozePassageEditField->font().family();
    TextFormatWindow *t = open();
    QCOMPARE(t->FontPopupMenu->listIndex(), -1);

    t->ChangePushButton->click();

    // Without a font row the family is left alone everywhere, while the size is still applied: 18
    // pixels on the passage and 18 in the file.
    QCOMPARE(Preferences::defaultfont, QString());
    QCOMPARE(Preferences::defaultfontsize, qint64(18));
    QCOMPARE(w->PassageFontFamily(), QString());
    QCOMPARE(w->ClozePassageEditField->font().family(), systemFamily);
    QCOMPARE(w->ClozePassageEditField->font().pixelSize(), 18);
    QVERIFY(home->bytes().startsWith("\n\n18\n"));
}

void TestTextFormat::changeStoresWhatThePreferencesWindowChose()
{
    home->write("Aurora\nDejaVu Sans\n18\nxx_XX/Aurora0\nTrue\n");
    Preferences::InitPreferences();
    mainWindow()->show();
    // A voice and the sound changed in the preferences window, then Cancel.
    PreferenceWnd1 *p = PreferenceWnd1::instance();
    p->PopupMenu4->setListIndex(p->PopupMenu4->findText(QStringLiteral("Celia")));
    // The file loaded True, so one click turns the sound off.
    p->CheckBox1->click();
    p->PushButton1->click();
    QCOMPARE(home->bytes(), QByteArray("Aurora\nDejaVu Sans\n18\nxx_XX/Aurora0\nTrue\n"));

    TextFormatWindow *t = open();
    t->ChangePushButton->click();
    // Change writes all five lines from the current settings, not just the font. The voice and
    // sound left in memory by the cancelled window therefore reach the file now: Aurora becomes
    // Celia, xx_XX/Aurora0 becomes xx_XX/Celia3 and True becomes False.
    QCOMPARE(home->bytes(), QByteArray("Celia\nDejaVu Sans\n18\nxx_XX/Celia3\nFalse\n"));
}

void TestTextFormat::cancelChangesNothing()
{
    MainWindow *w = mainWindow();
    w->ApplyPassageFont(QStringLiteral("DejaVu Sans"), 20);
    // Applied and stored font start out equal, and both differ from the family selected below, so
    // a change leaking into either one would show.
    Preferences::defaultfont = QStringLiteral("DejaVu Sans");
    Preferences::defaultfontsize = 20;
    const QFont passage = w->ClozePassageEditField->font();
    const QFont list = w->WordListBox->font();
    TextFormatWindow *t = open();
    t->FontPopupMenu->setListIndex(t->FontPopupMenu->findText(QStringLiteral("DejaVu Serif")));
    t->SizePopupMenu->setListIndex(0);

    t->CancelPushButton->click();

    QCOMPARE(w->ClozePassageEditField->font(), passage);
    QCOMPARE(w->WordListBox->font(), list);
    QCOMPARE(Preferences::defaultfont, QStringLiteral("DejaVu Sans"));
    QCOMPARE(Preferences::defaultfontsize, qint64(20));
    // No step of this test writes the file, so its mere existence would mean that Cancel had
    // saved.
    QVERIFY(!home->exists());

    // Escape does the same.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t = open();
    t->show();
    // The sheet must be on screen before the key is sent; otherwise isOpenAndVisible() could be
    // false without Escape having done anything.
    QVERIFY(QTest::qWaitForWindowExposed(t));
    t->SizePopupMenu->setListIndex(0);
    QTest::keyClick(t, Qt::Key_Escape);
    QTRY_VERIFY(!TextFormatWindow::isOpenAndVisible());
    QCOMPARE(w->ClozePassageEditField->font(), passage);
    QVERIFY(!home->exists());
}

void TestTextFormat::writeErrorStillCloses()
{
    // Blocked before Change is clicked, so that the write it starts fails.
    home->blockConfigFolder();
    MainWindow *w = mainWindow();
    TextFormatWindow *t = open();
    t->FontPopupMenu->setListIndex(t->FontPopupMenu->findText(QStringLiteral("DejaVu Serif")));
    t->SizePopupMenu->setListIndex(t->SizePopupMenu->findText(QStringLiteral("24")));

    t->ChangePushButton->click();

    // Comparing the whole list allows exactly one message, with no second report of the same
    // failure.
    QCOMPARE(messageTexts(*dialogs), QStringList{"Problems writing Preferences."});
    QVERIFY(!TextFormatWindow::isOpenAndVisible());
    // Applied and kept all the same.
    QCOMPARE(w->ClozePassageEditField->font().pixelSize(), 24);
    // The stored size changes although the file could not be written, so memory and disk may
    // differ for the rest of the run.
    QCOMPARE(Preferences::defaultfontsize, qint64(24));
}

// Supplies main(), so this test is a program of its own. The class is declared here and not in a
// header, which is why the moc file is included below it.
QTEST_MAIN(TestTextFormat)
#include "tst_textformat.moc"
