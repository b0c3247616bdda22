// The game's sounds in a process that found no sound server: every play is
// silent and returns, nothing crashes, and the program ends without waiting.
#include "play/playhelpers.h"

#include "app/resources.h"
#include "platform/dialogs.h"
#include "support/soundserver.h"

using namespace Play;

class TestSoundNoServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void silentWithoutServer();

private:
    SoundServer m_server; // never started: its socket has no listener
    Dialogs::ScriptedProvider *m_dialogs = nullptr;
};

void TestSoundNoServer::initTestCase()
{
    qputenv("PULSE_SERVER", m_server.address());
    m_dialogs = new Dialogs::ScriptedProvider;
    Resources::setFolderForTesting(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files"));
}

void TestSoundNoServer::cleanupTestCase()
{
    if (MainWindow::exists())
        delete MainWindow::instance();
    delete m_dialogs;
}

void TestSoundNoServer::silentWithoutServer()
{
    const QList<Sound *> sounds{Resources::CorrectSnd(), Resources::wrongnd(),
                                Resources::Clapping()};
    for (Sound *s : sounds) {
        QVERIFY(s);
        s->play(); // before it is decoded: kept for when it is
        QTRY_VERIFY_WITH_TIMEOUT(s->isDecoded(), 60000);
        for (int i = 0; i < 3; ++i)
            s->play();
        s->stop();
        s->play();
    }
    // A whole game with the real sounds ends as it does with them.
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran to the dog."), {2, 6});
    MainWindow::SoundPlayer = nullptr;
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    clickWord(w, QStringLiteral("dog"));
    clickWord(w, QStringLiteral("cat"));
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{2}")) + 1)));
    clickWord(w, QStringLiteral("dog"));
    QCOMPARE(w->AnswerLabel->text(), QStringLiteral("Correct word placement!"));
    QCOMPARE(m_dialogs->execTitles.size(), 1); // the result sheet
}

QTEST_MAIN(TestSoundNoServer)
#include "tst_soundnoserver.moc"
