// The preferences window over catalogues of voices of the test's own: the
// voice list and the saved voice, a voice chosen, the voice test's sentence,
// the sound switch, the font rows, Save and Cancel, the placement.
#include "prefsfixture.h"

#include "platform/classicspeech.h"
#include "platform/popupmenu.h"
#include "prefs/fontchoice.h"
#include "prefs/voicechoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

using namespace PrefsFixture;

// Each test starts from a scratch state: init() installs a five-voice catalogue, resets the
// settings and makes a home for the preferences file and a scripted dialog provider; cleanup()
// closes the windows and releases both. A test that needs saved settings writes the file through
// home, loads it with Preferences::InitPreferences() and then opens the window, so that it opens
// on the loaded values. Results are read from the window's public controls, from the VoiceGlobals
// and Globals statics, and from the bytes of the file.
class TestPreferenceWnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedVoiceSelected_data();
    void savedVoiceSelected();
    void withoutAFileNoVoiceIsSelected();
    void choosingAVoice_data();
    void choosingAVoice();
    void reopeningKeepsTheVoice();
    void noVoiceInstalled();
    void fifteenThousandVoices();
    void voiceTestSentence();
    void soundSwitchActsAtOnce();
    void saveAppliesTheFontAndWritesAll();
    void cancelKeepsVoiceAndSoundOnly();
    void placementAndLayout();

private:
    PreferenceWnd1 *open();
    std::unique_ptr<Home> home;
    std::unique_ptr<Dialogs::ScriptedProvider> dialogs;
};

void TestPreferenceWnd::initTestCase()
{
    // An empty player is set once for the whole run, so sounds sent through it stay silent.
    MainWindow::SoundPlayer = [](const QString &) {};
}

void TestPreferenceWnd::init()
{
    // Identifiers end in the voice's position counted from 0, so the two Brunos stay distinct as
    // xx_XX/Bruno1 and xx_XX/Bruno2. A test that needs another catalogue replaces this one before
    // it loads preferences or opens the window.
    SpeechSynthesizer::setVoicesForTesting(fewVoices()); // Aurora Bruno Bruno Celia Dario
    resetSettings();
    home = std::make_unique<Home>();
    dialogs = std::make_unique<Dialogs::ScriptedProvider>();
}

void TestPreferenceWnd::cleanup()
{
    // The windows close while the dialog provider and the home are still in place, so whatever
    // closing sets off still finds them.
    closeWindows();
    dialogs.reset();
    home.reset();
    SpeechSynthesizer::setEngineForTesting({});
}

PreferenceWnd1 *TestPreferenceWnd::open()
{
    // The main window is fetched for its side effect alone: it has to be there before the
    // preferences window is built.
    mainWindow();
    return PreferenceWnd1::instance();
}

// Row 0 is the "Available Voices" heading, so row counts from the heading while position counts
// voices from 0: Dario is row 5 and position 4. Where no voice matches, row 0 goes with an empty
// name and with voice 0.
void TestPreferenceWnd::savedVoiceSelected_data()
{
    QTest::addColumn<QString>("savedName");
    QTest::addColumn<QString>("savedId");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("id");
    QTest::newRow("the first voice") << "Aurora" << "xx_XX/Aurora0" << 1 << "Aurora" << qint64(0) << "xx_XX/Aurora0";
    QTest::newRow("the last voice") << "Dario" << "xx_XX/Dario4" << 5 << "Dario" << qint64(4) << "xx_XX/Dario4";
    // The saved identifier belongs to the second Bruno, but the lookup goes by name and stops at
    // the first, position 1 and row 2.
    QTest::newRow("duplicates: the first of them") << "Bruno" << "xx_XX/Bruno2" << 2 << "Bruno" << qint64(1)
                                                   << "xx_XX/Bruno1";
    QTest::newRow("the name wins over the identifier") << "Celia" << "xx_XX/Aurora0" << 4 << "Celia" << qint64(3)
                                                       << "xx_XX/Celia3";
    QTest::newRow("a voice no longer installed: voice 0 speaks, no name kept")
        << "Gone" << "xx_XX/Gone9" << 0 << "" << qint64(0) << "xx_XX/Aurora0";
    // An identifier alone selects nothing: xx_XX/Dario4 is installed, yet without a name the
    // result is voice 0, Aurora.
    QTest::newRow("no name saved") << "" << "xx_XX/Dario4" << 0 << "" << qint64(0) << "xx_XX/Aurora0";
    QTest::newRow("the first row's text saved") << "Available Voices" << "xx_XX/Dario4" << 0 << ""
                                                << qint64(0) << "xx_XX/Aurora0";
}

void TestPreferenceWnd::savedVoiceSelected()
{
    QFETCH(QString, savedName);
    QFETCH(QString, savedId);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(qint64, position);
    QFETCH(QString, id);
    // The file has five lines: voice name, font, size, voice identifier, sound switch. The first
    // data row writes Aurora, DejaVu Sans, 18, xx_XX/Aurora0 and True.
    home->write(savedName.toUtf8() + "\nDejaVu Sans\n18\n" + savedId.toUtf8() + "\nTrue\n");
    Preferences::InitPreferences();

    PreferenceWnd1 *p = open();

    QCOMPARE(p->PopupMenu4->count(), 6);
    QCOMPARE(p->PopupMenu4->itemText(0), QStringLiteral("Available Voices"));
    QCOMPARE(p->PopupMenu4->itemText(5), QStringLiteral("Dario"));
    QCOMPARE(p->PopupMenu4->listIndex(), row);
    // Slot 3 of both arrays belongs to this window's list; defaultvoicename holds the identifier
    // that Save puts on the file's fourth line.
    QCOMPARE(VoiceGlobals::voices[3], name);
    QCOMPARE(VoiceGlobals::voicepos[3], position);
    QCOMPARE(VoiceGlobals::defaultvoicename, id);
    // A saved voice that is gone is passed over silently, so even the Gone9 row may raise no
    // dialog.
    QVERIFY(dialogs->messages.isEmpty());
}

// InitPreferences() is not called here, so the window opens on what resetSettings() left and on
// the identifier set below.
void TestPreferenceWnd::withoutAFileNoVoiceIsSelected()
{
    VoiceGlobals::defaultvoicename = QStringLiteral("xx_XX/Aurora0");
    PreferenceWnd1 *p = open();
    QVERIFY(!home->exists());
    QCOMPARE(p->PopupMenu4->currentText(), QStringLiteral("Available Voices"));
    // Filling the list chose nothing.
    QCOMPARE(VoiceGlobals::voices[3], QString());
    QCOMPARE(VoiceGlobals::defaultvoicename, QStringLiteral("xx_XX/Aurora0"));
}

void TestPreferenceWnd::choosingAVoice_data()
{
    QTest::addColumn<int>("before"); // row chosen first; -1: none
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("id");
    QTest::newRow("a voice") << -1 << 4 << "Celia" << qint64(3) << "xx_XX/Celia3";
    // The row stays at 3, but position and identifier are those of the first Bruno, because a
    // chosen row is resolved through its name.
    QTest::newRow("the second of two equal names") << -1 << 3 << "Bruno" << qint64(1) << "xx_XX/Bruno1";
    // Row 5 is chosen first and sets position 4 and Dario4. Moving to row 0 then clears the name
    // and leaves the other two alone.
    QTest::newRow("no voice after Dario: Dario speaks on, no name kept")
        << 5 << 0 << "" << qint64(4) << "xx_XX/Dario4";
}

void TestPreferenceWnd::choosingAVoice()
{
    QFETCH(int, before);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(qint64, position);
    QFETCH(QString, id);
    PreferenceWnd1 *p = open();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    if (before >= 0)
        p->PopupMenu4->setListIndex(before);
    // As the user chooses: the row before, then one key down... or straight there.
    p->PopupMenu4->setCurrentIndex(row == 0 ? 1 : row - 1);
    p->PopupMenu4->setFocus();
    // Row 4 is reached by Key_Down from row 3; row 0 has no row before it, so it is reached by
    // Key_Up from row 1. In the Dario case setCurrentIndex(1) passes over Aurora, yet position 4
    // must survive, so that call must not count as a choice while the key press does.
    QTest::keyClick(p->PopupMenu4, row == 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(p->PopupMenu4->listIndex(), row);

    QCOMPARE(VoiceGlobals::voices[3], name);
    QCOMPARE(VoiceGlobals::voicepos[3], position);
    QCOMPARE(VoiceGlobals::defaultvoicename, id);
}

void TestPreferenceWnd::reopeningKeepsTheVoice()
{
    // The voice name and the identifier are empty, so the window starts on the heading.
    home->write("\nDejaVu Sans\n18\n\nTrue\n");
    Preferences::InitPreferences();
    PreferenceWnd1 *p = open();
    p->PopupMenu4->setListIndex(5);             // Dario
    p->PopupMenu4->setListIndex(0);             // then "Available Voices": Dario speaks on
    p->PushButton1->click();
    // A closed window is deleted through a deferred event. Delivering it here destroys the window
    // at once, which makes the next open() a real second opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    p = open();
    QCOMPARE(p->PopupMenu4->listIndex(), 0);
    QCOMPARE(VoiceGlobals::voices[3], QString());
    // No name is kept, as in the "no name saved" case, but that one ends at voice 0. Here the
    // choice made earlier in the run must outlast the window, hence position 4 and Dario4.
    QCOMPARE(VoiceGlobals::voicepos[3], qint64(4));
    QCOMPARE(VoiceGlobals::defaultvoicename, QStringLiteral("xx_XX/Dario4"));
}

void TestPreferenceWnd::noVoiceInstalled()
{
    // The empty catalogue is set before the preferences load, so the saved Aurora matches nothing
    // and there is no voice 0 to fall back on either.
    SpeechSynthesizer::setVoicesForTesting({});
    home->write("Aurora\nDejaVu Sans\n18\nxx_XX/Aurora0\nTrue\n");
    Preferences::InitPreferences();

    PreferenceWnd1 *p = open();
    QCOMPARE(p->PopupMenu4->count(), 1);
    QCOMPARE(p->PopupMenu4->currentText(), QStringLiteral("Available Voices"));
    QCOMPARE(VoiceGlobals::defaultvoicename, QString());
    p->SpeakButton4->click();
    QCOMPARE(p->StaticText4->text(), QString());
    QVERIFY(!p->c);
    QVERIFY(dialogs->messages.isEmpty());
}

void TestPreferenceWnd::fifteenThousandVoices()
{
    QStringList names;
    // Padding to five digits gives distinct names of equal length, from voice 00000 to voice
    // 14999.
    for (int i = 0; i < 15000; ++i)
        names << QStringLiteral("voice %1").arg(i, 5, 10, QLatin1Char('0'));
    SpeechSynthesizer::setVoicesForTesting(voices(names));
    home->write("voice 14999\nDejaVu Sans\n18\n\nTrue\n");
    Preferences::InitPreferences();

    PreferenceWnd1 *p = open();
    QCOMPARE(p->PopupMenu4->count(), 15001);
    QCOMPARE(p->PopupMenu4->listIndex(), 15000);
    // Name and position run together: "voice 14999" followed by 14999. The saved voice is the last
    // of the catalogue, position 14999, which the heading shifts to row 15000.
    QCOMPARE(VoiceGlobals::defaultvoicename, QStringLiteral("xx_XX/voice 1499914999"));
}

void TestPreferenceWnd::voiceTestSentence()
{
    PreferenceWnd1 *p = open();
    p->PopupMenu4->setListIndex(4); // Celia
    p->SpeakButton4->click();
    QCOMPARE(p->StaticText4->text(), QStringLiteral("Would you like me to sound like...Celia"));
    // A channel of that voice (this catalogue has no engine: nothing is heard).
    QVERIFY(p->c);
    // A QPointer turns null when its object is destroyed, which is how the check further down sees
    // that the replaced channel was deleted.
    QPointer<SpeechChannel> first = p->c;
    p->SpeakButton4->click();
    QVERIFY(p->c && p->c != first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first); // the last test's channel is gone

    // "Available Voices" names no voice: nothing is shown or spoken.
    p->StaticText4->setText(QStringLiteral("as it was"));
    p->PopupMenu4->setListIndex(0);
    // Remembered after row 0 is selected, so the comparison below covers the click alone.
    QPointer<SpeechChannel> last = p->c;
    p->SpeakButton4->click();
    QCOMPARE(p->StaticText4->text(), QStringLiteral("as it was"));
    QCOMPARE(p->c, last);
}

void TestPreferenceWnd::soundSwitchActsAtOnce()
{
    // Set before opening, because the check box takes its state from this flag when the window
    // opens.
    Globals::Playsound = false;
    PreferenceWnd1 *p = open();
    QVERIFY(!p->CheckBox1->isChecked());
    p->CheckBox1->click();
    QVERIFY(Globals::Playsound);
    p->CheckBox1->click();
    QVERIFY(!Globals::Playsound);
    // The switch changes the flag in memory; the file is left to Save.
    QVERIFY(!home->exists());
}

void TestPreferenceWnd::saveAppliesTheFontAndWritesAll()
{
    MainWindow *w = mainWindow();
    PreferenceWnd1 *p = open();
    // First opening after a first start: the stored defaults preselect.
    Preferences::PreferenceDefaults();
    // The preselected rows are settled on opening, so the first window must be closed and deleted
    // before the stored defaults can be checked in a second one.
    PreferenceWnd1::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p = open();
    QCOMPARE(p->FontPopupMenu->count(), FontChoice::installedFamilyRows().size());
    // No family is called Helvetica: the one the system draws it with.
    QCOMPARE(p->FontPopupMenu->currentText(), FontChoice::drawnFamily(QStringLiteral("Helvetica")));
    QCOMPARE(p->SizePopupMenu->currentText(), QStringLiteral("18"));

    p->PopupMenu4->setListIndex(1); // Aurora
    p->TabPanel1->setCurrentIndex(PreferenceWnd1::FontsTab);
    p->FontPopupMenu->setListIndex(p->FontPopupMenu->findText(QStringLiteral("DejaVu Serif")));
    p->SizePopupMenu->setListIndex(p->SizePopupMenu->findText(QStringLiteral("16")));
    QCOMPARE(p->SampleST->font().family(), QStringLiteral("DejaVu Serif"));
    // Sizes are set in pixels; for such a font Qt's pointSize() returns -1.
    QCOMPARE(p->SampleST->font().pixelSize(), 16);
    p->CheckBox1->setChecked(false);

    p->DoneBtn->click();

    QVERIFY(!PreferenceWnd1::isOpenAndVisible());
    QCOMPARE(w->ClozePassageEditField->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w->ClozePassageEditField->font().pixelSize(), 16);
    QCOMPARE(w->WordListBox->font().pixelSize(), 14);
    // Comparing bytes also pins the order of the five lines and the newline after the last.
    QCOMPARE(home->bytes(), QByteArray("Aurora\nDejaVu Serif\n16\nxx_XX/Aurora0\nFalse\n"));

    // Opened again, it shows what was applied.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p = open();
    QCOMPARE(p->FontPopupMenu->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(p->SizePopupMenu->currentText(), QStringLiteral("16"));
    QCOMPARE(p->PopupMenu4->currentText(), QStringLiteral("Aurora"));
    QVERIFY(!p->CheckBox1->isChecked());
}

void TestPreferenceWnd::cancelKeepsVoiceAndSoundOnly()
{
    home->write("Aurora\nDejaVu Sans\n20\nxx_XX/Aurora0\nTrue\n");
    Preferences::InitPreferences();
    MainWindow *w = mainWindow();
    // A copy taken before the window opens, to compare with after Escape.
    const QFont passage = w->ClozePassageEditField->font();
    PreferenceWnd1 *p = open();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    p->PopupMenu4->setListIndex(5);
    // setChecked() emits toggled() but not clicked(), so the switch has to act on the change of
    // state to pass the Playsound check below.
    p->CheckBox1->setChecked(false);
    p->SizePopupMenu->setListIndex(0);

    QTest::keyClick(p, Qt::Key_Escape);

    QTRY_VERIFY(!PreferenceWnd1::isOpenAndVisible());
    // Voice and sound take effect when chosen, so Escape does not take them back, while the font
    // waits for Save. Memory now holds Dario4 and sound off, the file still Aurora0 and True.
    QCOMPARE(VoiceGlobals::defaultvoicename, QStringLiteral("xx_XX/Dario4"));
    QVERIFY(!Globals::Playsound);
    QCOMPARE(w->ClozePassageEditField->font(), passage);
    QCOMPARE(Preferences::defaultfontsize, qint64(20));
    QCOMPARE(home->bytes(), QByteArray("Aurora\nDejaVu Sans\n20\nxx_XX/Aurora0\nTrue\n"));
}

void TestPreferenceWnd::placementAndLayout()
{
    MainWindow *w = mainWindow();
    // Lifting the minimum lets setGeometry() give exactly the 1301 pixels of width that the
    // expected x is worked out from.
    w->setMinimumSize(0, 0);
    w->setGeometry(101, 50, 1301, 900);
    PreferenceWnd1 *p = open();
    QCOMPARE(p->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(p->size(), QSize(424, 359));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(p->minimumSize(), p->maximumSize());
    QCOMPARE(p->windowModality(), Qt::ApplicationModal);
    // 101 + (1301 - 424) / 2 = 539.5, cut to 539.
    QCOMPARE(p->geometry().x(), 539);
    QVERIFY(p->DoneBtn->isDefault());
    QCOMPARE(p->DoneBtn->text(), QStringLiteral("Save"));
    QCOMPARE(p->PushButton1->text(), QStringLiteral("Cancel"));
    QCOMPARE(p->TabPanel1->tabText(0), QStringLiteral("Voices"));
    QCOMPARE(p->TabPanel1->tabText(1), QStringLiteral("Fonts"));
    QCOMPARE(p->PopupMenu4->font().pixelSize(), 12);
    QCOMPARE(p->CheckBox1->text(), QStringLiteral("Sound On/Off"));
    QVERIFY(!p->Canvas4->pixmap().isNull());
    QCOMPARE(p->Canvas4->pixmap().size(), QSize(84, 100));

    // Each tab shows its own controls only.
    p->show();
    // isVisible() is true only when the ancestors are shown as well, so the checks below need the
    // window on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QCOMPARE(p->TabPanel1->currentIndex(), int(PreferenceWnd1::VoicesTab));
    QVERIFY(p->PopupMenu4->isVisible() && p->SpeakButton4->isVisible() && p->CheckBox1->isVisible());
    QVERIFY(!p->FontPopupMenu->isVisible() && !p->SampleST->isVisible());
    p->TabPanel1->setCurrentIndex(PreferenceWnd1::FontsTab);
    QVERIFY(p->FontPopupMenu->isVisible() && p->SizePopupMenu->isVisible() && p->SampleST->isVisible());
    QVERIFY(!p->PopupMenu4->isVisible() && !p->Canvas4->isVisible());
    QVERIFY(p->DoneBtn->isVisible() && p->PushButton1->isVisible());
}

QTEST_MAIN(TestPreferenceWnd)
#include "tst_preferencewnd.moc"
