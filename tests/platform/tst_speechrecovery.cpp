// Speech while the sound server goes away and comes back. A process of its
// own: Qt connects to the sound server once, on first use, so the server must
// be chosen before anything plays. The server goes while nothing has spoken
// yet: Qt 6.4 can crash when it goes while flite holds an audio stream open,
// which our side cannot close.
#include "platform/speech.h"
#include "support/soundserver.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString kSentence = QStringLiteral("hello world");
}

class TestSpeechRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void speaksAgainOnceTheServerIsBack();

private:
    SoundServer m_server;
};

void TestSpeechRecovery::initTestCase()
{
    if (!SoundServer::installed())
        QSKIP("pulseaudio is not installed");
    qputenv("PULSE_SERVER", m_server.address());
    QVERIFY(m_server.start());
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    QVERIFY(SpeechSynthesizer::availableVoicesCount() > 0);
}

void TestSpeechRecovery::speaksAgainOnceTheServerIsBack()
{
    SpeechSynthesizer speech;
    QVERIFY(speech.setVoice(QStringLiteral("en_US/slt")));
    QSignalSpy started(&speech, &SpeechSynthesizer::speakingStarted);
    QSignalSpy finished(&speech, &SpeechSynthesizer::speakingFinished);

    // An open output of our own tells when Qt has seen the server go. Kept:
    // a sink is not destroyed while the program runs.
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto *watch = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    QVERIFY(watch->start());
    m_server.stop();
    // Qt tries the server again once, 3 s after losing it: it must be back by
    // then. It is left to end by itself after this process.
    m_server.launch(true);
    QTRY_COMPARE_WITH_TIMEOUT(watch->state(), QAudio::StoppedState, 30000);

    // No output: the utterance ends quietly, without a start.
    QVERIFY(speech.startSpeakingString(kSentence));
    QVERIFY(speech.isSpeaking());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(started.count(), 0);
    QVERIFY(!speech.isSpeaking());

    // Synthesizers made and dropped in that state, asked to speak or not.
    for (int round = 0; round < 3; ++round) {
        auto *other = new SpeechSynthesizer;
        QVERIFY(other->setVoice(QStringLiteral("en_US/slt")));
        QSignalSpy otherFinished(other, &SpeechSynthesizer::speakingFinished);
        if (round != 1)
            QVERIFY(other->startSpeakingString(kSentence));
        if (round == 0)
            QTRY_COMPARE_WITH_TIMEOUT(otherFinished.count(), 1, 30000);
        delete other;
    }

    // Back: the same synthesizer is heard again, from start to end.
    started.clear();
    finished.clear();
    QElapsedTimer clock;
    clock.start();
    while (started.isEmpty() && clock.elapsed() < 60000) {
        if (!speech.isSpeaking())
            QVERIFY(speech.startSpeakingString(kSentence));
        QTest::qWait(50);
    }
    QVERIFY2(!started.isEmpty(), "speech did not come back with the sound server");
    QTRY_VERIFY_WITH_TIMEOUT(!speech.isSpeaking(), 30000);
    QVERIFY(!finished.isEmpty());

    // And a synthesizer made now is heard too.
    SpeechSynthesizer fresh;
    QVERIFY(fresh.setVoice(QStringLiteral("en_US/slt")));
    QSignalSpy freshStarted(&fresh, &SpeechSynthesizer::speakingStarted);
    QSignalSpy freshFinished(&fresh, &SpeechSynthesizer::speakingFinished);
    QVERIFY(fresh.startSpeakingString(kSentence));
    QTRY_COMPARE_WITH_TIMEOUT(freshFinished.count(), 1, 30000);
    QCOMPARE(freshStarted.count(), 1);
}

QTEST_MAIN(TestSpeechRecovery)
#include "tst_speechrecovery.moc"
