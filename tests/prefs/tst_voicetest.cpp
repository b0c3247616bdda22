// The voice test heard for real (flite, on a sound server of the test's own
// whose sink is recorded): every voice installed, chosen in Preferences, says
// its sentence at the first press of Speak and at every press after, and the
// play window speaks with it at once; a press while it speaks cuts it short
// for the new sentence; after Save the next start selects the same voice.
#include "prefsfixture.h"

#include "platform/classicspeech.h"
#include "platform/popupmenu.h"
#include "prefs/voicechoice.h"
#include "support/soundserver.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace PrefsFixture;

namespace {
// Heard at least this long: the test sentence holds about two seconds of
// speech, "Cloze Passage" under one.
constexpr int kSentenceMs = 800;
constexpr int kShortMs = 300;
} // namespace

class TestVoiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyVoiceHeard_data();
    void everyVoiceHeard();
    void pressWhileSpeakingCutsItShort();
    void chosenVoiceIsKept();

private:
    // Opens Preferences on a first start and chooses the voice at a position.
    PreferenceWnd1 *chooseVoice(int position);
    bool heard(qint64 mark, int ms) { return m_listening->heard(mark, ms, 500); }

    ListeningServer *m_listening = nullptr;
    SinkRecording *m_recording = nullptr;
    Home *m_home = nullptr;
    Dialogs::ScriptedProvider *m_dialogs = nullptr;
};

void TestVoiceTest::initTestCase()
{
    if (!ListeningServer::installed())
        QSKIP("pulseaudio and parec (pulseaudio-utils) are needed");
    m_listening = new ListeningServer;
    QVERIFY(m_listening->start());
    m_recording = &m_listening->recording();
    m_home = new Home;
    m_dialogs = new Dialogs::ScriptedProvider;
    MainWindow::SoundPlayer = [](const QString &) {};
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    QCOMPARE(SpeechSynthesizer::engineName(), QStringLiteral("flite"));
}

void TestVoiceTest::cleanupTestCase()
{
    closeWindows();
    SpeechSynthesizer::setEngineForTesting({});
    delete m_listening;
    delete m_dialogs;
    delete m_home;
}

PreferenceWnd1 *TestVoiceTest::chooseVoice(int position)
{
    closeWindows();
    resetSettings();
    QFile::remove(m_home->prefsPath());
    Preferences::InitPreferences(); // a first start: the defaults, the first voice
    mainWindow()->show();
    PreferenceWnd1 *p = PreferenceWnd1::instance();
    p->show();
    if (!QTest::qWaitForWindowExposed(p))
        return nullptr;
    p->PopupMenu4->setListIndex(position + 1);
    return p;
}

void TestVoiceTest::everyVoiceHeard_data()
{
    QTest::addColumn<int>("position");
    const QList<SpeechVoice> &all = SpeechSynthesizer::voices();
    for (int i = 0; i < all.size(); ++i) {
        // Of two voices with one name the test always finds the first.
        if (VoiceChoice::findVoiceByName(all, all[i].name) == i)
            QTest::newRow(qPrintable(all[i].id)) << i;
    }
}

void TestVoiceTest::everyVoiceHeard()
{
    QFETCH(int, position);
    const SpeechVoice voice = SpeechSynthesizer::voices().at(position);
    PreferenceWnd1 *p = chooseVoice(position);
    QVERIFY(p);
    QCOMPARE(VoiceGlobals::defaultvoicename, voice.id);

    QVERIFY(m_recording->waitQuiet(500));
    for (int press = 1; press <= 2; ++press) {
        const qint64 mark = m_recording->now();
        p->SpeakButton4->click();
        QCOMPARE(p->StaticText4->text(),
                 QStringLiteral("Would you like me to sound like...") + voice.name);
        QVERIFY2(heard(mark, kSentenceMs), qPrintable(QStringLiteral("press %1").arg(press)));
        // Its end is told a little after the sound has gone, later on a busy
        // machine; meanwhile nothing more is heard (it is not said twice).
        const qint64 quiet = m_recording->now();
        QTRY_VERIFY_WITH_TIMEOUT(!p->c->isSpeaking(), 30000);
        QCOMPARE(m_recording->heardMs(quiet), 0);
    }
    p->DoneBtn->click();

    // The play window's first sentence with that voice: speech switched on
    // says what was picked last.
    MainWindow *w = mainWindow();
    w->talkstring = QStringLiteral("Cloze Passage");
    const qint64 mark = m_recording->now();
    QTest::mouseClick(w->Toolbar11->widgetForAction(w->Toolbar11->TBSpeak), Qt::LeftButton);
    QCOMPARE(w->myspeak, 1);
    QVERIFY2(heard(mark, kShortMs), "the play window said nothing");
    QTest::mouseClick(w->Toolbar11->widgetForAction(w->Toolbar11->TBSpeak), Qt::LeftButton);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestVoiceTest::pressWhileSpeakingCutsItShort()
{
    PreferenceWnd1 *p = chooseVoice(0); // the default voice
    QVERIFY(p);
    QVERIFY(m_recording->waitQuiet(500));
    qint64 mark = m_recording->now();
    p->SpeakButton4->click();
    QVERIFY(heard(mark, kSentenceMs));
    const int whole = m_recording->heardMs(mark);

    // Eight presses in a row: what is heard is what each said before the
    // next cut it short, then the last sentence whole, and nothing after it.
    mark = m_recording->now();
    QElapsedTimer pressing;
    pressing.start();
    qint64 lastMark = mark;
    // Pressed as a user does: each press a click of its own, from the event
    // loop, the next while the last one's sentence is still being said.
    QEventLoop loop;
    int presses = 0;
    QTimer pace;
    connect(&pace, &QTimer::timeout, &loop, [&] {
        if (presses++ == 8) {
            pace.stop();
            loop.quit();
            return;
        }
        lastMark = m_recording->now();
        QTest::mouseClick(p->SpeakButton4, Qt::LeftButton);
    });
    pace.start(300);
    loop.exec();
    const qint64 spanMs = pressing.elapsed();
    QVERIFY(heard(lastMark, whole * 3 / 4));
    const int last = m_recording->heardMs(lastMark);
    const int total = m_recording->heardMs(mark);
    QVERIFY2(last <= whole * 5 / 4 && total <= whole + spanMs + 500,
             qPrintable(QStringLiteral("%1 ms heard, %2 after the last press; one sentence is %3 "
                                       "ms, the presses took %4 ms")
                            .arg(total)
                            .arg(last)
                            .arg(whole)
                            .arg(spanMs)));
}

void TestVoiceTest::chosenVoiceIsKept()
{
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
    PreferenceWnd1 *p = chooseVoice(chosen);
    QVERIFY(p);
    p->DoneBtn->click();
    QVERIFY(m_dialogs->messages.isEmpty());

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
