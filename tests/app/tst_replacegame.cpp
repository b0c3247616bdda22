// Every way that replaces the running game offers to save a changed one first,
// and each answer to that question does what it says.
#include "app/app.h"
#include "app/resources.h"
#include "editor/playeroptionswindow.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "support/fixtures.h"

#include "support/filebytes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Dialogs::Button;
using Dialogs::FileRequest;

namespace {
// With {2} as the blanks, the second word is taken out and the field starts with Zebras {1}. The
// first word stays readable and is what the tests look for to tell this game from a new one.
const QString kRunning = QStringLiteral("Zebras keep the running game.");

// Closed windows are deleted by a posted event that normally waits for the event loop; sending it
// here lets exists() give the settled answer at once.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
} // namespace

class TestReplaceGame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWayAsksFirst_data();
    void everyWayAsksFirst();
    void closingAsksTheSameQuestion();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    // Made anew for each row, so that no unused answer or recorded message reaches the next one.
    std::unique_ptr<Dialogs::ScriptedProvider> m_dialogs;
};

void TestReplaceGame::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Anything the program looks up or writes through HOME now lands in the temporary folder, away
    // from the user's own files.
    qputenv("HOME", m_dir.path().toUtf8());
    MainWindow::SoundPlayer = [](const QString &) {};
    Resources::setFolderForTesting(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files"));

    // What each way brings in: a passage file and a saved game.
    Fixtures::buildPassage(QStringLiteral("Pelicans fill the passage file."), {2});
    QVERIFY(Fixtures::writePassageFile(path("pelicans.vtp")));
    Fixtures::buildPassage(QStringLiteral("Otters fill the saved game."), {2});
    MainWindow::instance()->UpdateDisplay(true, false);
    QVERIFY(App::SaveClozeGame(path("otters.vtg")));
}

void TestReplaceGame::init()
{
    Globals::ResetAllForTesting();
    App::ClozeFile.clear();
    m_dialogs = std::make_unique<Dialogs::ScriptedProvider>();
    Fixtures::buildPassage(kRunning, {2});
    MainWindow *w = MainWindow::instance();
    w->UpdateDisplay(true, false);
    w->FileNameEditField->setText(QStringLiteral("Untitled"));
    // Set last, so that the game counts as changed whatever the steps before did to the mark.
    App::ClozeModified = true;
    // A file left by an earlier Yes row would spoil the check that only this answer creates
    // kept.vtg.
    QFile::remove(path("kept.vtg"));
}

void TestReplaceGame::cleanup()
{
    // Rows that keep the game leave the editor open. The scripted dialogs go last, so they are
    // still in place while it closes.
    PlayerOptionsWindow::closeIfOpen();
    flushDeletes();
    m_dialogs.reset();
}

// Crosses six ways with six answers, 36 rows in all. The third column is the first word of the new
// passage; it is empty for the example, which is recognised by its shown name instead.
void TestReplaceGame::everyWayAsksFirst_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("newFirstWord");
    const QList<QPair<QString, QString>> ways{{"New Cloze, Apply", "Ibises"},
                                              {"Open Game", "Otters"},
                                              {"Cloze Examples", ""},
                                              {"document from the desktop", "Pelicans"},
                                              {"saved game dropped on the window", "Otters"},
                                              {"Import Cloze", "Pelicans"}};
    for (const auto &[way, word] : ways) {
        for (const char *answer : {"Yes", "No", "Cancel", "Yes, the save fails",
                                   "Yes, the save dialog cancelled", "game not changed"}) {
            QTest::addRow("%s, %s", qPrintable(way), answer) << way << QString(answer) << word;
        }
    }
}

void TestReplaceGame::everyWayAsksFirst()
{
    QFETCH(QString, way);
    QFETCH(QString, answer);
    QFETCH(QString, newFirstWord);
    MainWindow *w = MainWindow::instance();
    const QString shownBefore = w->ClozePassageEditField->toPlainText();
    QVERIFY(shownBefore.startsWith("Zebras {1}"));
    const bool changed = answer != "game not changed";
    const bool yes = answer.startsWith("Yes");
    App::ClozeModified = changed;
    if (changed)
        m_dialogs->messageAnswers << (yes              ? Button::Yes
                                      : answer == "No" ? Button::No
                                                       : Button::Cancel);
    // Answers are used in the order they are queued, and the save dialog comes before the way's
    // own open dialog, so its answer goes in first. The name has no ending, yet the game is
    // expected in kept.vtg: saving adds it.
    if (answer == "Yes")
        m_dialogs->fileAnswers << path("kept");
    else if (answer == "Yes, the save fails")
        m_dialogs->fileAnswers << path("no such folder/kept");
    else if (yes)
        m_dialogs->fileAnswers << QString(); // the save dialog cancelled
    // The way's own open dialog, when it has one.
    if (way == "Open Game")
        m_dialogs->fileAnswers << path("otters.vtg");
    else if (way == "Import Cloze")
        m_dialogs->fileAnswers << path("pelicans.vtp");

    if (way == "New Cloze, Apply") {
        PlayerOptionsWindow *sheet = PlayerOptionsWindow::instance();
        sheet->MyClozeTA->setPlainText(QStringLiteral("Ibises type a new passage."));
        sheet->NthEditField->setText(QStringLiteral("2"));
        sheet->DonePushButton_Action();
        // Needed when the sheet closes on Apply, because exists() is asked below. When the game is
        // kept, the sheet must stay open through this.
        flushDeletes();
    } else if (way == "Open Game") {
        App::OpenClozeGameFile();
    } else if (way == "Cloze Examples") {
        App::EnglishExample1_Action();
    } else if (way == "document from the desktop") {
        App::Event_OpenDocument(path("pelicans.vtp"));
    } else if (way == "saved game dropped on the window") {
        w->Event_DropObject({path("otters.vtg")});
    } else {
        App::OpenClozeFile(false);
    }

    // The question first, and only for a changed game.
    const QList<Dialogs::Message> &messages = m_dialogs->messages;
    if (changed) {
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages[0].icon, Dialogs::Icon::Question);
        QCOMPARE(messages[0].text, QStringLiteral("Save Cloze Passage?"));
        QCOMPARE(messages[0].buttons, (QList<Button>{Button::Yes, Button::No, Button::Cancel}));
    }
    // The save question, present only for a changed game, is skipped. What is left must be the
    // message about the failed save in that one case and nothing in the others.
    QStringList others;
    for (qsizetype i = changed ? 1 : 0; i < messages.size(); ++i)
        others << messages[i].text;
    QCOMPARE(others, answer == "Yes, the save fails"
                         ? QStringList{"There was a problem saving the Cloze Game."}
                         : QStringList{});

    // Yes keeps the running game in a file.
    QCOMPARE(QFileInfo::exists(path("kept.vtg")), answer == "Yes");
    if (answer == "Yes")
        QVERIFY(readFile(path("kept.vtg")).contains("Zebras"));

    // A Yes counts only if the save worked. A failed or cancelled save is treated like Cancel, and
    // those rows go on to the checks that nothing changed.
    const bool replaced = answer == "Yes" || answer == "No" || !changed;
    if (replaced) {
        // Words is counted from 1; this makes sure that the first word exists before it is read.
        QVERIFY(Globals::Words.upperBound() > 0);
        QVERIFY(Globals::Words[1] != "Zebras");
        if (!newFirstWord.isEmpty())
            QCOMPARE(Globals::Words[1], newFirstWord);
        else
            QCOMPARE(w->FileNameEditField->text(), QStringLiteral("English 1"));
        QVERIFY(!w->ClozePassageEditField->toPlainText().contains("Zebras"));
        QVERIFY(!PlayerOptionsWindow::exists());
        return;
    }
    // Everything is kept: the game, its changed mark, what is shown, and the
    // editor with what was typed in it.
    QCOMPARE(Globals::Words[1], QStringLiteral("Zebras"));
    QVERIFY(Globals::ClozeLoaded);
    QVERIFY(App::ClozeModified);
    QCOMPARE(w->ClozePassageEditField->toPlainText(), shownBefore);
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Untitled"));
    QCOMPARE(PlayerOptionsWindow::exists(), way == "New Cloze, Apply");
    // Asked only for this way, since instance() would make a new editor in the other rows.
    if (way == "New Cloze, Apply")
        QCOMPARE(PlayerOptionsWindow::instance()->MyClozeTA->toPlainText(),
                 QStringLiteral("Ibises type a new passage."));
    // No open dialog came after the question.
    for (const FileRequest &r : m_dialogs->files)
        QCOMPARE(r.kind, FileRequest::Save);
}

// With a remembered passage file, the question names it in place of the general "Save Cloze
// Passage?". Event_CancelClose() returns true when the close is called off. Cancel leaves the file
// name and the changed mark alone, which is why the second question has the same text as the
// first.
void TestReplaceGame::closingAsksTheSameQuestion()
{
    // The close box names the remembered passage file, as every other way does.
    App::ClozeFile = path("pelicans.vtp");
    m_dialogs->messageAnswers << Button::Cancel;
    QVERIFY(MainWindow::instance()->Event_CancelClose());
    m_dialogs->messageAnswers << Button::Cancel;
    App::Event_OpenDocument(path("otters.vtg"));
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages[0].text, QStringLiteral("Save file pelicans.vtp first?"));
    QCOMPARE(m_dialogs->messages[1].text, m_dialogs->messages[0].text);
    QCOMPARE(Globals::Words[1], QStringLiteral("Zebras"));
}

QTEST_MAIN(TestReplaceGame)
#include "tst_replacegame.moc"
