// The open and save dialogs around the passage and game files, through the
// scripted dialog seam.
#include "app/app.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "support/fixtures.h"

#include "support/filebytes.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace Globals;
using Dialogs::Button;
using Dialogs::FileRequest;

namespace {
// Builds the bytes of a passage file in memory, so that a test can damage them before they reach
// the disk. The item count is written once, then the same list goes out twice, so both lists
// always match the count.
QByteArray passageFile(const QStringList &items)
{
    Bytes b;
    b.pstr("Vantoli v3").i16(0).i16(0).i16(0).u16(int(items.size())).i16(1);
    b.pstrs(items).pstrs(items).u8(0).i16(1);
    return b.data();
}
} // namespace

// Qt Test runs initTestCase() once, and init() before each test and again before each row of a
// _data() table. The tests run in the order declared here and share one home folder, so a file
// left behind by one is seen by the next.
class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void importSaveQuestion_data();
    void importSaveQuestion();
    void importDialogSettings();
    void importPassage_data();
    void importPassage();
    void importCancelledKeepsEverything();
    void saveDialogSettings();
    void saveCancelled();
    void saveName_data();
    void saveName();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void openGame();
    void foldersRemembered();

private:
    QString home(const QString &rel = {}) const { return m_home.filePath(rel); }
    // Creates the parent folders first, so a name such as "lessons/5DuckEN.vtp" works in an empty
    // home. The full path is returned for use as a dialog answer or in a comparison.
    QString put(const QString &name, const QByteArray &bytes)
    {
        const QString path = home(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFile(path, bytes);
        return path;
    }
    // Leaves a loaded, changed game named "English 1". A test that wants an unchanged game has to
    // clear App::ClozeModified after this call, not before. App::ClozeFile is not set here.
    void runningGame()
    {
        Fixtures::buildPassage("A changed game here.", {2});
        MainWindow::instance()->FileNameEditField->setText("English 1");
        App::ClozeModified = true;
    }

    QTemporaryDir m_home;
    std::unique_ptr<Dialogs::ScriptedProvider> m_dialogs;
};

void TestFileDialogs::initTestCase()
{
    // The standard folders come from a home of our own.
    qputenv("HOME", m_home.path().toUtf8());
    // Qt looks in the config folder for a user-dirs.dirs file that may move Documents and Desktop
    // elsewhere, so that folder has to lie in the test's home too.
    qputenv("XDG_CONFIG_HOME", home("config").toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    qunsetenv("XDG_DESKTOP_DIR");
}

void TestFileDialogs::init()
{
    ResetAllForTesting();
    App::ClozeFile.clear();
    App::ClozeModified = false;
    // Destroys the old provider before the new one is built. With the assignment below alone, the
    // old one's destructor would run after the new one's constructor.
    m_dialogs.reset();
    m_dialogs = std::make_unique<Dialogs::ScriptedProvider>();
    MainWindow::instance()->FileNameEditField->setText("Untitled");
    // Tests create these two folders to steer where a dialog starts, so leftovers from an earlier
    // test would change the expected folder.
    QDir(home("Documents")).removeRecursively();
    QDir(home("Desktop")).removeRecursively();
}

void TestFileDialogs::importSaveQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("clozeFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // the save dialog's answer, empty: cancelled
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<int>>("dialogs"); // kinds of file dialog shown, in order
    const int open = FileRequest::Open, save = FileRequest::Save;
    QTest::newRow("unchanged: no question") << false << "" << int(Button::None) << "" << ""
                                            << QList<int>{open};
    // The question's wording depends on App::ClozeFile: empty gives the general text, while
    // "/data/story.vtp" gives its file name without the folder.
    QTest::newRow("no file remembered, No") << true << "" << int(Button::No) << ""
                                            << "Save Cloze Passage?" << QList<int>{open};
    QTest::newRow("remembered file, Cancel") << true << "/data/story.vtp" << int(Button::Cancel) << ""
                                             << "Save file story.vtp first?" << QList<int>{};
    // The only scripted file answer is used up by the save dialog, so the open dialog that follows
    // is cancelled.
    QTest::newRow("Yes and saved") << true << "/data/story.vtp" << int(Button::Yes) << "kept.vtg"
                                   << "Save file story.vtp first?" << QList<int>{save, open};
    QTest::newRow("Yes, save cancelled: import stops")
        << true << "" << int(Button::Yes) << "" << "Save Cloze Passage?" << QList<int>{save};
}

void TestFileDialogs::importSaveQuestion()
{
    QFETCH(bool, modified);
    QFETCH(QString, clozeFile);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(QString, question);
    QFETCH(QList<int>, dialogs);
    runningGame();
    App::ClozeModified = modified;
    App::ClozeFile = clozeFile;
    m_dialogs->messageAnswers = {Button(answer)};
    if (!saveAs.isEmpty())
        m_dialogs->fileAnswers = {home(saveAs)};

    App::OpenClozeFile(false);

    QList<int> shown;
    for (const FileRequest &r : m_dialogs->files)
        shown << r.kind;
    // Compares kinds and order at once: {save, open} means the game was saved before a new file
    // was asked for, and an empty list that Cancel stopped everything before the first file
    // dialog.
    QCOMPARE(shown, dialogs);
    if (question.isEmpty()) {
        QVERIFY(m_dialogs->messages.isEmpty());
    } else {
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].text, question);
        QCOMPARE(m_dialogs->messages[0].icon, Dialogs::Icon::Question);
        QCOMPARE(m_dialogs->messages[0].buttons, (QList<Button>{Button::Yes, Button::No, Button::Cancel}));
    }
    QCOMPARE(QFileInfo::exists(home("kept.vtg")), !saveAs.isEmpty());
    // The open dialog was cancelled or never shown: the game is still there.
    QVERIFY(ClozeLoaded);
    // Only a completed save clears the flag. After No, Cancel or a cancelled save dialog the game
    // still counts as changed.
    QCOMPARE(App::ClozeModified, modified && saveAs.isEmpty());
    // Saving the game as kept.vtg does not replace the remembered passage: "/data/story.vtp"
    // stays.
    QCOMPARE(App::ClozeFile, clozeFile);
    // The home folder outlives the row, and the next row expects that kept.vtg does not exist.
    QFile::remove(home("kept.vtg"));
}

// Both dialogs are cancelled, so no folder is remembered and the second call works out its
// starting folder afresh, this time with Documents present.
void TestFileDialogs::importDialogSettings()
{
    App::OpenClozeFile(false);
    QDir().mkpath(home("Documents"));
    App::OpenClozeFile(false);
    QCOMPARE(m_dialogs->files.size(), 2);
    // Without a documents folder, the home folder.
    QCOMPARE(QDir(m_dialogs->files[0].directory), QDir(home()));
    QCOMPARE(QDir(m_dialogs->files[1].directory), QDir(home("Documents")));
    const FileRequest &r = m_dialogs->files[1];
    QCOMPARE(r.kind, FileRequest::Open);
    QCOMPARE(r.title, QString("Select a Vantoli Creator file to play."));
    QCOMPARE(r.filters, QStringList{"Vantoli File (*.vtptext *.vtp)"});
}

void TestFileDialogs::importPassage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("three items") << passageFile({"Ducks", " ", "swim"}) << true << "";
    // A passage of two items is turned down without a message: the name and App::ClozeFile stay as
    // they were, and ClozeLoaded stays true.
    QTest::newRow("two items") << passageFile({"Ducks", "."}) << false << "";
    QTest::newRow("not a passage") << QByteArray("plain text, not a passage") << false
                                   << "This file is not a Vantoli file";
    QTest::newRow("empty file") << QByteArray() << false << "This file is not a Vantoli file";
    // Without its last byte the file still starts like a passage but ends in the middle of its
    // last number, hence a different message from the rows above.
    QTest::newRow("damaged passage") << passageFile({"Ducks", " ", "swim"}).chopped(1) << false
                                     << "There was a problem opening the Cloze Passage.";
}

void TestFileDialogs::importPassage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QFETCH(QString, message);
    runningGame();
    // An unchanged game brings no save question, which would otherwise add to the messages counted
    // below.
    App::ClozeModified = false;
    const QString file = put("lessons/5DuckEN.vtp", bytes);
    m_dialogs->fileAnswers = {file};

    App::OpenClozeFile(false);

    QCOMPARE(m_dialogs->messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_dialogs->messages[0].text, message);
    // Holds for every row: choosing a file is enough to remember its folder, whether or not the
    // file can be used. Comparing as QDir ignores differences such as a trailing slash.
    QCOMPARE(QDir(lastdir), QDir(home("lessons")));
    QCOMPARE(App::ClozeFile, shown ? file : QString());
    QCOMPARE(MainWindow::instance()->FileNameEditField->text(),
             shown ? QString("5DuckEN.vtp") : QString("English 1"));
    QVERIFY(!App::ClozeModified);
    // A file that fails with a message also costs the running game: nothing is loaded afterwards.
    QCOMPARE(ClozeLoaded, message.isEmpty());
    if (shown) {
        // A later save suggests the passage's name.
        App::SaveClozeGameFile();
        // The one scripted answer went to the open dialog, so this save is cancelled and only its
        // suggestion counts.
        QCOMPARE(m_dialogs->files.last().suggestedName, QString("5DuckEN.vtp"));
    }
}

void TestFileDialogs::importCancelledKeepsEverything()
{
    runningGame();
    App::ClozeFile = "/data/story.vtp";
    App::ClozeModified = false;
    App::OpenClozeFile(false);
    QCOMPARE(m_dialogs->files.size(), 1);
    QVERIFY(ClozeLoaded);
    // Words counts from 1, so this is the first word of the passage set up by runningGame().
    QCOMPARE(Words[1], QString("A"));
    QCOMPARE(App::ClozeFile, QString("/data/story.vtp"));
    QVERIFY(lastdir.isEmpty());
}

void TestFileDialogs::saveDialogSettings()
{
    runningGame();
    // Both folders exist, so the check below shows that saving prefers Desktop to Documents.
    QDir().mkpath(home("Desktop"));
    QDir().mkpath(home("Documents"));
    App::SaveClozeGameFile();
    QCOMPARE(m_dialogs->files.size(), 1);
    const FileRequest &r = m_dialogs->files[0];
    QCOMPARE(r.kind, FileRequest::Save);
    QCOMPARE(QDir(r.directory), QDir(home("Desktop")));
    QCOMPARE(r.title, QString("Save Vantoli Game?"));
    QCOMPARE(r.prompt, QString("Enter a filename"));
    QCOMPARE(r.suggestedName, QString("English 1"));
    QCOMPARE(r.filters, QStringList{"Vantoli Player File (*.vtgtext *.vtg)"});
}

void TestFileDialogs::saveCancelled()
{
    runningGame();
    QVERIFY(!App::SaveClozeGameFile());
    QVERIFY(App::ClozeModified);
    QVERIFY(lastdir.isEmpty());
    // Looks at the top of the shared home, so earlier tests must remove the .vtg files they save
    // there.
    QVERIFY(QDir(home()).entryList({"*.vtg"}, QDir::Files).isEmpty());
}

void TestFileDialogs::saveName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "game" << "game.vtg";
    QTest::newRow(".vtg") << "game.vtg" << "game.vtg";
    QTest::newRow(".vtgtext in capitals") << "game.VTGTEXT" << "game.VTGTEXT";
    // Only a .vtg or .vtgtext at the very end counts as the extension; after anything else .vtg is
    // added, so the game cannot land on the passage it came from.
    QTest::newRow("a passage's name") << "story.vtp" << "story.vtp.vtg";
    QTest::newRow("only contains .vtg") << "my.vtg.txt" << "my.vtg.txt.vtg";
}

void TestFileDialogs::saveName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    runningGame();
    const QString passage = put("story.vtp", "the passage");
    m_dialogs->fileAnswers = {home(chosen)};
    QVERIFY(App::SaveClozeGameFile());
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(QFileInfo::exists(home(written)));
    QVERIFY(!App::ClozeModified);
    QCOMPARE(readFile(passage), QByteArray("the passage"));
    // The first two rows both write game.vtg. If it stayed, the second would meet the overwrite
    // question and fail the check for no messages.
    QFile::remove(home(written));
}

void TestFileDialogs::overwriteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes replaces") << int(Button::Yes);
    QTest::newRow("No keeps") << int(Button::No);
}

void TestFileDialogs::overwriteQuestion()
{
    QFETCH(int, answer);
    runningGame();
    // Written anew for each row, as the Yes row replaces its content.
    const QString old = put("old.vtg", "old game");
    m_dialogs->fileAnswers = {home("old")}; // becomes old.vtg, which exists
    m_dialogs->messageAnswers = {Button(answer)};
    const bool saved = App::SaveClozeGameFile();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages[0].text.contains("old.vtg"));
    QCOMPARE(saved, answer == int(Button::Yes));
    // Both sides are true or false together: the old bytes survive exactly when the save reports
    // false.
    QCOMPARE(readFile(old) == "old game", !saved);
    QCOMPARE(App::ClozeModified, !saved);
}

void TestFileDialogs::openGame()
{
    runningGame();
    App::ClozeModified = false;
    App::OpenClozeGameFile(); // cancelled
    QCOMPARE(m_dialogs->files.size(), 1);
    // The reference points into the provider's list, which later dialogs extend, so it is used
    // only before the next one is shown.
    const FileRequest &r = m_dialogs->files[0];
    QCOMPARE(r.kind, FileRequest::Open);
    QCOMPARE(QDir(r.directory), QDir(home()));
    QCOMPARE(r.title, QString("Select a Saved Vantoli Game file."));
    QCOMPARE(r.filters, QStringList{"Vantoli Player File (*.vtgtext *.vtg)"});
    QVERIFY(ClozeLoaded);

    // A changed game is offered for saving first; No lets the saved game replace it.
    m_dialogs->fileAnswers = {home("games")};
    QDir().mkpath(home("games"));
    const QString saved = home("games/saved.vtg");
    Fixtures::buildPassage("Saved words.", {1});
    QVERIFY(App::SaveClozeGame(saved));
    // Puts a different passage in memory, so that "Saved" as the first word below can only have
    // come from the file.
    runningGame();
    m_dialogs->messageAnswers = {Button::No};
    m_dialogs->fileAnswers = {saved};
    App::OpenClozeGameFile();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, QString("Save Cloze Passage?"));
    QCOMPARE(Words[1], QString("Saved"));
    QVERIFY(!App::ClozeModified);
    QCOMPARE(MainWindow::instance()->FileNameEditField->text(), QString("saved.vtg"));
}

void TestFileDialogs::foldersRemembered()
{
    runningGame();
    App::ClozeModified = false;
    // With both standard folders present, the checks below show that the remembered folder wins
    // over them.
    QDir().mkpath(home("Desktop"));
    QDir().mkpath(home("Documents"));
    // A folder is remembered even when its file cannot be read.
    m_dialogs->fileAnswers = {home("class3/broken.vtg")};
    // Nothing creates class3, so the chosen file does not exist and the open ends in one message.
    App::OpenClozeGameFile();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(QDir(lastdir), QDir(home("class3")));

    QDir().mkpath(home("class4"));
    m_dialogs->fileAnswers = {home("class4/g.vtg")};
    QVERIFY(App::SaveClozeGameFile());
    // The save before this cleared the changed flag, so neither open asks a question. With no
    // answers left, these three dialogs are cancelled and leave class4 remembered.
    App::OpenClozeFile(false);
    App::OpenClozeGameFile();
    App::SaveClozeGameFile();
    QCOMPARE(m_dialogs->files.size(), 5);
    // Entry 0 is the failed open. Entry 1, the save, starts in class3 from that open; entries 2 to
    // 4 start in class4 from the save.
    QCOMPARE(QDir(m_dialogs->files[1].directory), QDir(home("class3")));
    for (int i = 2; i < 5; ++i)
        QCOMPARE(QDir(m_dialogs->files[i].directory), QDir(home("class4")));
}

// Creates the application object before any test runs; widgets such as the main window's name
// field cannot exist without it.
QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
