// Replays hostile files, and every input a fuzz target ever crashed on,
// through both readers: each is refused with a message or read consistently.
#include "app/app.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QDirIterator>
#include <QTableWidget>
#include <QtTest>

using namespace Globals;

// Feeds each sample file to the passage reader and then to the game reader, whatever its real
// type. Nothing is expected about which files load, only that the outcome is consistent.
class TestHostileInputs : public QObject {
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

void TestHostileInputs::replay_data()
{
    QTest::addColumn<QString>("path");
    const QString root = QStringLiteral(VANTOLI_TEST_DATA "/files");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    int found = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // Notes kept beside the samples are not input.
        if (path.endsWith(QLatin1String(".md")))
            continue;
        QTest::newRow(qPrintable(QDir(root).relativeFilePath(path))) << path;
        ++found;
    }
    // An empty or misplaced folder must fail here, not pass with nothing replayed.
    QVERIFY(found > 0);
}

void TestHostileInputs::replay()
{
    QFETCH(QString, path);
    ResetAllForTesting();
    Dialogs::ScriptedProvider dialogs;

    App::NewCloze();
    App::LoadCloze(path);
    if (ClozeLoaded) {
        QVERIFY(dialogs.messages.isEmpty());
        // The counts must match the lists, since a count that is too large would lead past the end
        // of a list.
        QCOMPARE(Words.upperBound(), TotalWordCount);
        QCOMPARE(TaggedWords.upperBound(), RemovedWordCount);
    } else {
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(Words.upperBound(), 0);
    }

    // Leaves only the second reader's messages to be counted. A passage loaded above may still be
    // there, and a refused game has to clear it.
    dialogs.messages.clear();
    if (App::LoadClozeGame(path)) {
        QVERIFY(ClozeLoaded);
        QCOMPARE(Words.upperBound(), TotalWordCount);
        QCOMPARE(WordPositions.upperBound(), RemovedWordCount);
    } else {
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(!ClozeLoaded);
        QCOMPARE(Words.upperBound(), 0);
    }
}

QTEST_MAIN(TestHostileInputs)
#include "tst_hostileinputs.moc"
