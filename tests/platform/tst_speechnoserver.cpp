// Speech in a process that found no sound server: every utterance ends quietly
// and nothing crashes, also after a server has come. Qt 6.4 does not look for
// a server again once its first try failed, so it stays silent then.
#include "platform/speech.h"
#include "support/soundserver.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QString kSentence = QStringLiteral("hello world");
}

class TestSpeechNoServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void quietWithoutServer_data();
    void quietWithoutServer();
    void noCrashOnceAServerCame();

private:
    SoundServer m_server;
};

void TestSpeechNoServer::initTestCase()
{
    // A socket where nobody listens yet.
    qputenv("PULSE_SERVER", m_server.address());
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("flite"));
    QCOMPARE(SpeechSynthesizer::engineName(), QStringLiteral("flite"));
    QVERIFY(SpeechSynthesizer::availableVoicesCount() > 0);
}

void TestSpeechNoServer::quietWithoutServer_data()
{
    QTest::addColumn<bool>("stopAtOnce");
    QTest::addColumn<bool>("dropAtOnce");
    QTest::newRow("left to end") << false << false;
    QTest::newRow("stopped") << true << false;
    QTest::newRow("dropped while asked") << false << true;
}

void TestSpeechNoServer::quietWithoutServer()
{
    QFETCH(bool, stopAtOnce);
    QFETCH(bool, dropAtOnce);
    for (int round = 0; round < 3; ++round) {
        auto *speech = new SpeechSynthesizer;
        QVERIFY(speech->setVoice(QStringLiteral("en_US/slt")));
        QSignalSpy started(speech, &SpeechSynthesizer::speakingStarted);
        QSignalSpy finished(speech, &SpeechSynthesizer::speakingFinished);
        QVERIFY(speech->startSpeakingString(kSentence));
        QVERIFY(speech->isSpeaking());
        if (dropAtOnce) {
            delete speech;
            continue;
        }
        if (stopAtOnce)
            speech->stopSpeaking();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(started.count(), 0);
        QVERIFY(!speech->isSpeaking());
        // Asked again at once: still quiet.
        QVERIFY(speech->startSpeakingString(kSentence));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
        QCOMPARE(started.count(), 0);
        delete speech;
    }
}

void TestSpeechNoServer::noCrashOnceAServerCame()
{
    if (!SoundServer::installed())
        QSKIP("pulseaudio is not installed");
    QVERIFY(m_server.start());
    SpeechSynthesizer speech;
    QVERIFY(speech.setVoice(QStringLiteral("en_US/slt")));
    QSignalSpy finished(&speech, &SpeechSynthesizer::speakingFinished);
    for (int round = 1; round <= 3; ++round) {
        QVERIFY(speech.startSpeakingString(kSentence));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), round, 30000);
        QVERIFY(!speech.isSpeaking());
    }
    m_server.stop();
}

QTEST_MAIN(TestSpeechNoServer)
#include "tst_speechnoserver.moc"
