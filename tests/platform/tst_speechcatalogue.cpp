/*
 * Checks speech through the class-wide engine and voice list, and through instances that are made
 * to speak, stop, fail or go away in mid-utterance. The engine choice is shared by the whole
 * process, so each test sets it before it makes a synthesizer or reads the list. The speaking
 * tests follow an utterance by its two signals, started and finished, which arrive through the
 * event loop. A finish without a start is taken as missing sound output: such a test skips instead
 * of failing.
 */
#include "platform/speech.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextToSpeech>
#include <QtTest>

class TestSpeechCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, also after a failed or skipped one, so
    // a forced engine does not reach the next.
    void cleanup() { SpeechSynthesizer::setEngineForTesting({}); }

    void fliteCatalogue();
    void noEngineIsSilent();
    void dispatcherThatDoesNotAnswerIsPassedOver();
    void unknownVoiceIsRefused();
    void speaksAWordFromStartToEnd();
    void destroyedWhileSpeaking();
    void twoSynthesizersSpeakInTurn();
    void droppedInAnyStateTheNextOneSpeaks_data();
    void droppedInAnyStateTheNextOneSpeaks();
};

void TestSpeechCatalogue::fliteCatalogue()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    QCOMPARE(SpeechSynthesizer::engineName(), QStringLiteral("flite"));
    const int n = SpeechSynthesizer::availableVoicesCount();
    QVERIFY(n > 0);
    QStringList ids;
    for (int i = 0; i < n; ++i) {
        // "en_US/slt" fits the pattern below, and so would "en/slt", as the country part is
        // optional; an empty name after the slash does not.
        const QString id = SpeechSynthesizer::availableVoice(i);
        // locale "/" voice name, and the name is what the user sees.
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{2,3}(_[A-Z][A-Za-z]+)?/.+$"))
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));
        // section() from field 1 on keeps all that follows the first slash, so a name with a slash
        // in it stays whole: "en_US/a/b" gives "a/b".
        QCOMPARE(SpeechSynthesizer::voiceName(id), id.section(QLatin1Char('/'), 1));
        ids << id;
    }
    // A set drops duplicates, so equal sizes mean that no two voices share an identifier.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), n);
    QVERIFY(ids.contains(QStringLiteral("en_US/slt")));
    // Outside the list: nothing, never a crash.
    QVERIFY(SpeechSynthesizer::availableVoice(-1).isEmpty());
    // Valid indexes run from 0 to n - 1, so n is the first one past the end.
    QVERIFY(SpeechSynthesizer::availableVoice(n).isEmpty());

    // Built again, the identifiers stay the same.
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    QStringList again;
    for (int i = 0; i < SpeechSynthesizer::availableVoicesCount(); ++i)
        again << SpeechSynthesizer::availableVoice(i);
    // Comparing lists also compares their order: an index must give the same voice after the
    // rebuild.
    QCOMPARE(again, ids);
}

void TestSpeechCatalogue::noEngineIsSilent()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    QVERIFY(SpeechSynthesizer::engineName().isEmpty());
    QCOMPARE(SpeechSynthesizer::availableVoicesCount(), 0);
    QVERIFY(SpeechSynthesizer::availableVoice(0).isEmpty());
    // A synthesizer can be made without an engine; it then refuses by its return values and never
    // counts as speaking.
    SpeechSynthesizer s;
    QVERIFY(!s.setVoice(QStringLiteral("en_US/slt")));
    QVERIFY(!s.startSpeakingString(QStringLiteral("word")));
    QVERIFY(!s.isSpeaking());
    // Nothing to stop here: the call only has to return.
    s.stopSpeaking();
}

void TestSpeechCatalogue::dispatcherThatDoesNotAnswerIsPassedOver()
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QSKIP("the flite engine is not installed");
    // A speech-dispatcher that takes the connection and never answers, as one
    // whose sound output hangs: choosing the engine must not wait for it.
    QTemporaryDir dir;
    QLocalServer silent;
    // Listening is enough for a client to connect; nothing in this test reads from the connection
    // or writes to it.
    QVERIFY(silent.listen(dir.filePath(QStringLiteral("speechd.sock"))));
    const QByteArray before = qgetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + silent.fullServerName().toLocal8Bit());
    SpeechSynthesizer::setEngineForTesting({});
    // Read while the address still names the silent socket, but compared only after the
    // environment is restored: a failing QCOMPARE returns at once and would leave the address set
    // for later tests.
    const QString engine = SpeechSynthesizer::engineName();
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed rather than set to an empty value.
    if (before.isNull())
        qunsetenv("SPEECHD_ADDRESS");
    else
        qputenv("SPEECHD_ADDRESS", before);
    QCOMPARE(engine, QStringLiteral("flite"));
    QVERIFY(SpeechSynthesizer::availableVoicesCount() > 0);
}

void TestSpeechCatalogue::unknownVoiceIsRefused()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    SpeechSynthesizer s;
    QVERIFY(!s.setVoice(QString()));
    QVERIFY(!s.setVoice(QStringLiteral("xx_XX/nobody")));
    // A refusal must not stick: the same object still takes a valid voice.
    QVERIFY(s.setVoice(SpeechSynthesizer::availableVoice(0)));
}

void TestSpeechCatalogue::speaksAWordFromStartToEnd()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    SpeechSynthesizer s;
    QVERIFY(s.setVoice(QStringLiteral("en_US/slt")));
    QSignalSpy started(&s, &SpeechSynthesizer::speakingStarted);
    QSignalSpy finished(&s, &SpeechSynthesizer::speakingFinished);
    QVERIFY(s.startSpeakingString(QStringLiteral("harbour")));
    // Counts as speaking at once, so a second request stops it rather than talking over it.
    QVERIFY(s.isSpeaking());
    // Either signal ends the wait, so a failing output is noticed without using up the 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(started.count() > 0 || finished.count() > 0, 15000);
    if (started.count() == 0) {
        // Without sound output the engine fails; the next utterance tries afresh.
        QVERIFY(!s.isSpeaking());
        QVERIFY(s.setVoice(QStringLiteral("en_US/slt")));
        QVERIFY(s.startSpeakingString(QStringLiteral("harbour")));
        // Two finishes, one for each failed utterance.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 15000);
        QSKIP("No sound output (the test command starts a PulseAudio null sink)");
    }
    QCOMPARE(started.count(), 1);
    // wait() only sees signals still to come, so a finish that arrived during the wait for the
    // start is looked for first.
    QVERIFY(finished.count() == 1 || finished.wait(15000));
    QVERIFY(!s.isSpeaking());

    // Stopped in the middle: it ends at once.
    QVERIFY(s.startSpeakingString(QStringLiteral("a rather longer sentence to be cut short")));
    // The first utterance's start is still in the spy, so a count above 0 would prove nothing;
    // wait() asks for a new one.
    QVERIFY(started.wait(15000));
    s.stopSpeaking();
    QVERIFY(!s.isSpeaking());
    // No event loop runs between the stop and this check, so the second finish must be emitted
    // within stopSpeaking().
    QCOMPARE(finished.count(), 2);
}

void TestSpeechCatalogue::destroyedWhileSpeaking()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    // Deleted once in mid-sentence and once right after a stop, before the event loop has run
    // again.
    for (bool stopFirst : {false, true}) {
        auto *s = new SpeechSynthesizer;
        QSignalSpy started(s, &SpeechSynthesizer::speakingStarted);
        QSignalSpy finished(s, &SpeechSynthesizer::speakingFinished);
        QVERIFY(s->startSpeakingString(
            QStringLiteral("a sentence that is still being spoken when the program ends")));
        QTRY_VERIFY_WITH_TIMEOUT(started.count() > 0 || finished.count() > 0, 15000);
        if (started.count() == 0)
            QSKIP("No sound output (the test command starts a PulseAudio null sink)");
        if (stopFirst)
            s->stopSpeaking();
        delete s; // must not crash
    }
}

void TestSpeechCatalogue::twoSynthesizersSpeakInTurn()
{
    // The play window's and the voice test's, each with an engine of its own
    // over one flite: an utterance made while another is still being made
    // crashes flite, so the second waits for the first to end.
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    SpeechSynthesizer first, second;
    QVERIFY(first.setVoice(QStringLiteral("en_US/slt")));
    QVERIFY(second.setVoice(QStringLiteral("en_US/slt")));
    QStringList events;
    // Both synthesizers write to one list, which shows the order between them; a spy on each could
    // not.
    for (auto [s, name] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
        connect(s, &SpeechSynthesizer::speakingStarted, this,
                [&events, name] { events << name + QStringLiteral(" started"); });
        connect(s, &SpeechSynthesizer::speakingFinished, this,
                [&events, name] { events << name + QStringLiteral(" finished"); });
    }
    QVERIFY(first.startSpeakingString(
        QStringLiteral("a sentence that is still being spoken when it is dropped")));
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 15000);
    if (events.first() != QLatin1String("first started"))
        QSKIP("No sound output (the test command starts a PulseAudio null sink)");
    // True means the request was taken, not that it is being spoken: it may have to wait for the
    // first.
    QVERIFY(second.startSpeakingString(QStringLiteral("hello world")));
    QTRY_VERIFY_WITH_TIMEOUT(events.size() == 4, 60000);
    // Overlapping speech would put "second started" ahead of "first finished".
    QCOMPARE(events, QStringList({"first started", "first finished", "second started",
                                  "second finished"}));
}

// What the synthesizer was doing at the moment it is deleted.
enum class Leave { NeverAsked, Speaking, JustStopped, JustFailed, AskedWhileResting };
// Lets the test table carry the enum, since its columns hold values as meta-types.
Q_DECLARE_METATYPE(Leave)

void TestSpeechCatalogue::droppedInAnyStateTheNextOneSpeaks_data()
{
    QTest::addColumn<Leave>("leave");
    // Dropped inside the event loop, as a window closing drops its synthesizer.
    QTest::addColumn<bool>("insideLoop");
    QTest::newRow("never asked") << Leave::NeverAsked << false;
    QTest::newRow("speaking") << Leave::Speaking << false;
    QTest::newRow("just stopped") << Leave::JustStopped << false;
    // flite of Qt 6.4 fails on some single words after it has started them;
    // such a word is said again another way before it ends.
    QTest::newRow("just failed") << Leave::JustFailed << false;
    QTest::newRow("asked while resting") << Leave::AskedWhileResting << false;
    QTest::newRow("speaking, inside the loop") << Leave::Speaking << true;
    QTest::newRow("just stopped, inside the loop") << Leave::JustStopped << true;
}

void TestSpeechCatalogue::droppedInAnyStateTheNextOneSpeaks()
{
    QFETCH(Leave, leave);
    QFETCH(bool, insideLoop);
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    const QString sentence =
        QStringLiteral("a sentence that is still being spoken when it is dropped");
    // Repeated so that whatever one dropped synthesizer leaves behind meets the next one made.
    for (int round = 0; round < 3; ++round) {
        auto *s = new SpeechSynthesizer;
        QVERIFY(s->setVoice(QStringLiteral("en_US/slt")));
        QSignalSpy started(s, &SpeechSynthesizer::speakingStarted);
        QSignalSpy finished(s, &SpeechSynthesizer::speakingFinished);
        switch (leave) {
        case Leave::NeverAsked:
            break;
        case Leave::Speaking:
        case Leave::JustStopped:
        case Leave::AskedWhileResting:
            QVERIFY(s->startSpeakingString(sentence));
            QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty() || !finished.isEmpty(), 15000);
            // The three cases share their beginning: Speaking goes on undisturbed, JustStopped is
            // stopped, and AskedWhileResting is stopped and asked again with no event loop run in
            // between.
            if (leave != Leave::Speaking)
                s->stopSpeaking();
            if (leave == Leave::AskedWhileResting)
                QVERIFY(s->startSpeakingString(sentence));
            break;
        case Leave::JustFailed:
            QVERIFY(s->startSpeakingString(QStringLiteral("harbour")));
            // Waits only until the word is over, so the row also holds where flite speaks it
            // without failing.
            QTRY_VERIFY_WITH_TIMEOUT(!s->isSpeaking(), 15000);
            break;
        }
        if (!insideLoop) {
            delete s; // must not crash, nor keep the next one silent
            continue;
        }
        // Inside the loop the drop returns at once: no loop of its own runs
        // the work queued before it.
        QEventLoop loop;
        // Starts as true, so the check after the loop passes only if the drop really ran and found
        // the queued work still waiting.
        bool queuedRan = false, ranDuringDrop = true;
        // The inner timer is queued just before the delete. If the destructor ran an event loop,
        // that timer would fire and the copy taken right after would be true. Otherwise the loop
        // quits first, and the timer goes with its context, the loop.
        QTimer::singleShot(0, &loop, [&] {
            QTimer::singleShot(0, &loop, [&] { queuedRan = true; });
            delete s;
            ranDuringDrop = queuedRan;
            loop.quit();
        });
        loop.exec();
        QVERIFY(!ranDuringDrop);
    }

    SpeechSynthesizer next;
    QVERIFY(next.setVoice(QStringLiteral("en_US/slt")));
    QSignalSpy started(&next, &SpeechSynthesizer::speakingStarted);
    QSignalSpy finished(&next, &SpeechSynthesizer::speakingFinished);
    QVERIFY(next.startSpeakingString(QStringLiteral("hello world")));
    // Waits for the finish, which comes with or without sound output; only then does an empty
    // start spy tell the two apart.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    if (started.isEmpty())
        QSKIP("No sound output (the test command starts a PulseAudio null sink)");
    QVERIFY(!next.isSpeaking());
}

QTEST_MAIN(TestSpeechCatalogue)
#include "tst_speechcatalogue.moc"
