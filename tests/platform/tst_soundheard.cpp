// The game's sounds heard on a sound server of the test's own: a wrong word, a
// right word and the applause at the end, each played long after the program
// was ready, every time they come, and after many plays in a row.
#include "play/playhelpers.h"

#include "app/resources.h"
#include "platform/dialogs.h"
#include "support/soundserver.h"

using namespace Play;

namespace {
const QString kShipped = QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files");
// Heard at least this long: about half of what each sound holds above a whisper.
constexpr int kWrongMs = 200;
constexpr int kRightMs = 400;
constexpr int kApplauseMs = 1500;
} // namespace

class TestSoundHeard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everySoundHeardLongAfterStart();
    void heardAfterManyPlaysInARow();
    void shippedSoundsDecode_data();
    void shippedSoundsDecode();
    void fileThatDoesNotDecodeIsSilent();

private:
    bool heard(qint64 mark, int ms) { return m_listening->heard(mark, ms); }
    // The game's end brings the result sheet: its Print button is never pressed here.
    void playGame(MainWindow *w);

    ListeningServer *m_listening = nullptr;
    SinkRecording *m_recording = nullptr;
    Dialogs::ScriptedProvider *m_dialogs = nullptr;
};

void TestSoundHeard::initTestCase()
{
    if (!ListeningServer::installed())
        QSKIP("pulseaudio and parec (pulseaudio-utils) are needed");
    m_listening = new ListeningServer;
    QVERIFY(m_listening->start());
    m_recording = &m_listening->recording();
    m_dialogs = new Dialogs::ScriptedProvider;
    Resources::setFolderForTesting(kShipped);
    Resources::resetForTesting();
}

void TestSoundHeard::cleanupTestCase()
{
    if (MainWindow::exists())
        delete MainWindow::instance();
    delete m_listening;
    delete m_dialogs;
}

void TestSoundHeard::playGame(MainWindow *w)
{
    // One wrong try, then both blanks right: the last one ends the game.
    qint64 mark = m_recording->now();
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    clickWord(w, QStringLiteral("dog"));
    QVERIFY2(heard(mark, kWrongMs), "the wrong word's sound was not heard");

    mark = m_recording->now();
    clickWord(w, QStringLiteral("cat"));
    QVERIFY2(heard(mark, kRightMs), "the right word's sound was not heard");

    mark = m_recording->now();
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{2}")) + 1)));
    clickWord(w, QStringLiteral("dog"));
    QVERIFY2(heard(mark, kApplauseMs), "the applause was not heard");
}

void TestSoundHeard::everySoundHeardLongAfterStart()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran to the dog."), {2, 6});
    MainWindow::SoundPlayer = nullptr; // the real sounds
    // Ready: the window shown and its sounds in memory (the window prepares
    // them once painted, unless a test's player stands in, as it did here).
    Resources::prepareSounds();
    for (Sound *s : {Resources::CorrectSnd(), Resources::wrongnd(), Resources::Clapping()}) {
        QVERIFY(s);
        QTRY_VERIFY_WITH_TIMEOUT(s->isDecoded(), 60000);
    }
    // The player reads the passage before the first try.
    QTest::qWait(10000);
    playGame(w);

    // A second game, every sound a second time.
    w = windowWithPassage(QStringLiteral("A cat ran to the dog."), {2, 6});
    MainWindow::SoundPlayer = nullptr;
    playGame(w);
}

void TestSoundHeard::heardAfterManyPlaysInARow()
{
    Sound right(kShipped + QStringLiteral("/CorrectSnd.mp3"));
    right.prepare();
    QTRY_VERIFY_WITH_TIMEOUT(right.isDecoded(), 60000);
    // The other sounds' streams, idle since they played.
    const int streams = m_listening->playbackStreams();
    QVERIFY(streams >= 0);
    // Each play cuts the one before short; the last is heard whole. Asked
    // faster than the sound thread opens streams, so they queue up there.
    for (int i = 0; i < 100; ++i)
        right.play();
    QVERIFY(m_recording->waitQuiet(300));
    const qint64 mark = m_recording->now();
    right.play();
    QVERIFY2(heard(mark, kRightMs), "the hundred-and-first play was not heard");
    // Every stream cut short was closed, and stop closes the last: none was lost.
    right.stop();
    QTRY_COMPARE_WITH_TIMEOUT(m_listening->playbackStreams(), streams, 30000);
}

void TestSoundHeard::shippedSoundsDecode_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("right word") << "CorrectSnd.mp3" << 500 << 1500;
    QTest::newRow("wrong word") << "wrongnd.wav" << 350 << 400;
    QTest::newRow("applause") << "Clapping.wav" << 2550 << 2650;
}

void TestSoundHeard::shippedSoundsDecode()
{
    QFETCH(QString, file);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    Sound clip(kShipped + QLatin1Char('/') + file);
    QSignalSpy decoded(&clip, &SoundClip::decoded);
    clip.prepare();
    QTRY_COMPARE_WITH_TIMEOUT(decoded.count(), 1, 60000);
    QVERIFY2(clip.isDecoded(), "an MP3 needs the platform's MPEG audio decoder");
    QVERIFY2(clip.durationMs() >= minMs && clip.durationMs() <= maxMs,
             qPrintable(QString::number(clip.durationMs())));
}

void TestSoundHeard::fileThatDoesNotDecodeIsSilent()
{
    // A sound's header on a file that holds nothing playable.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("broken.wav")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + QByteArray(64, '\x7f'));
    f.close();
    QVERIFY(m_recording->waitQuiet(300));
    const qint64 mark = m_recording->now();
    Sound clip(f.fileName());
    QSignalSpy decoded(&clip, &SoundClip::decoded);
    clip.play(); // asked before it was decoded
    QTRY_COMPARE_WITH_TIMEOUT(decoded.count(), 1, 60000);
    QVERIFY(clip.hasFailed());
    clip.play();
    clip.stop();
    // Something that does play comes after whatever the broken one would have played.
    Resources::wrongnd()->play();
    QVERIFY(heard(mark, kWrongMs));
    QVERIFY(m_recording->heardMs(mark) < 1000);
}

QTEST_MAIN(TestSoundHeard)
#include "tst_soundheard.moc"
