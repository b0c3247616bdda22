// The voice test heard for real (flite, on the test command's sound server):
// a voice chosen and Speak pressed speaks its sentence from start to end, and
// after Save the next start selects the same voice again.
#include "prefsfixture.h"

#include "platform/classicspeech.h"
#include "platform/popupmenu.h"
#include "prefs/voicechoice.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace PrefsFixture;

class TestVoiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void chosenVoiceIsHeardAndKept();
};

void TestVoiceTest::initTestCase()
{
    MainWindow::SoundPlayer = [](const QString &) {};
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    QCOMPARE(SpeechSynthesizer::engineName(), QStringLiteral("flite"));
}

void TestVoiceTest::cleanupTestCase()
{
    closeWindows();
    SpeechSynthesizer::setEngineForTesting({});
}

void TestVoiceTest::chosenVoiceIsHeardAndKept()
{
    Home home;
    Dialogs::ScriptedProvider dialogs;
    resetSettings();
    Preferences::InitPreferences(); // a first start: the defaults, the first voice

    // The last voice whose name no other voice has, so that it is not the first.
    const QList<SpeechVoice> &all = SpeechSynthesizer::voices();
    int chosen = -1;
    for (int i = int(all.size()) - 1; i > 0 && chosen < 0; --i) {
        if (VoiceChoice::findVoiceByName(all, all[i].name) == i)
            chosen = i;
    }
    if (chosen < 0)
        QSKIP("flite offers only one voice here");
    const SpeechVoice voice = all[chosen];

    mainWindow()->show();
    PreferenceWnd1 *p = PreferenceWnd1::instance();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    p->PopupMenu4->setListIndex(chosen + 1);
    QCOMPARE(VoiceGlobals::defaultvoicename, voice.id);

    p->SpeakButton4->click();
    const QString sentence = QStringLiteral("Would you like me to sound like...") + voice.name;
    QCOMPARE(p->StaticText4->text(), sentence);
    QVERIFY(p->c);
    QSignalSpy started(p->c.data(), &SpeechSynthesizer::speakingStarted);
    QSignalSpy finished(p->c.data(), &SpeechSynthesizer::speakingFinished);
    QTRY_VERIFY_WITH_TIMEOUT(started.count() > 0 || finished.count() > 0, 20000);
    if (started.count() == 0)
        QSKIP("No sound output (the test command starts a PulseAudio null sink)");
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QVERIFY(!p->c->isSpeaking());

    p->DoneBtn->click();
    QVERIFY(dialogs.messages.isEmpty());

    // The next start.
    closeWindows();
    resetSettings();
    Preferences::InitPreferences();
    mainWindow()->show();
    p = PreferenceWnd1::instance();
    QCOMPARE(p->PopupMenu4->listIndex(), chosen + 1);
    QCOMPARE(p->PopupMenu4->currentText(), voice.name);
    QCOMPARE(VoiceGlobals::defaultvoicename, voice.id);
}

QTEST_MAIN(TestVoiceTest)
#include "tst_voicetest.moc"
