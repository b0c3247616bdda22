// The road of a typical game, driven through the real program in process: the
// application object, its menu bar and the main window, with every dialog
// answered by the scripted seam and every click a mouse event.
#include "app/app.h"
#include "app/resources.h"
#include "app/filetypegroup1.h"
#include "app/mainmenubar.h"
#include "editor/importclozewnd.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "support/fixtures.h"

#include <QAction>
#include <QDataStream>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Dialogs::Button;

namespace {

// Answers the import sheet with OK and rejects every other modal window,
// noting which ones were shown.
class RoadProvider : public Dialogs::ScriptedProvider {
public:
    QStringList execClasses;
    int exec(QDialog *dialog) override
    {
        execTitles << dialog->windowTitle();
        execClasses << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *sheet = qobject_cast<ImportClozeWnd *>(dialog)) {
            sheet->OkBtn->click();
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }
};

// A passage file as the creator program writes one, from the model the fixture builds.
void writePassageFile(const QString &path, const QString &text, const QList<int> &blanks)
{
    Fixtures::buildPassage(text, blanks, 0, 0, 0);
    QVERIFY(Fixtures::writePassageFile(path, QStringLiteral("Made with Vantoli v3")));
    Globals::ResetAllForTesting();
}

QAction *menuItem(const char *name) { return App::MenuBar()->item(QLatin1String(name)); }

// A press and release on blank number k of the passage.
void clickBlank(MainWindow *w, int k)
{
    QTextEdit *passage = w->ClozePassageEditField;
    const qsizetype at = passage->toPlainText().indexOf(QStringLiteral("{%1}").arg(k));
    QVERIFY2(at >= 0, qPrintable(QStringLiteral("blank %1 not shown").arg(k)));
    QTextCursor cursor(passage->document());
    cursor.setPosition(int(at) + 1);
    const QPoint p = passage->cursorRect(cursor).center();
    QTest::mouseClick(passage->viewport(), Qt::LeftButton, {}, p);
}

// A click on the word in the word list.
void clickWord(MainWindow *w, const QString &word)
{
    QTableWidget *list = w->WordListBox;
    for (int row = 0; row < list->rowCount(); ++row) {
        QTableWidgetItem *item = list->item(row, 0);
        if (item && item->text() == word) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("\"%1\" is not in the word list").arg(word)));
}

} // namespace

class TestRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typicalGame();
    void launchedWithAPassage();
    void closingAfterAChangeAsks();

private:
    MainWindow *start(const QStringList &documents = {});
    QTemporaryDir m_dir;
    QString m_passage;
};

void TestRoad::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // A home of our own: the preferences file of this run only.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    // The shipped example passages.
    Resources::setFolderForTesting(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files"));
    m_passage = m_dir.filePath(QStringLiteral("road.vtp"));
    writePassageFile(m_passage, QStringLiteral("The cat sat on the mat."), {2, 6});
}

void TestRoad::init()
{
    Globals::ResetAllForTesting();
    App::ClozeModified = false;
    App::ClozeFile.clear();
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
}

void TestRoad::cleanup()
{
    if (MainWindow::exists()) {
        App::ClozeModified = false; // no question on the way out
        MainWindow::instance()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainWindow *TestRoad::start(const QStringList &documents)
{
    App::Startup(documents);
    Globals::Playsound = false;
    return MainWindow::instance();
}

void TestRoad::typicalGame()
{
    RoadProvider provider;
    MainWindow *w = start();
    QVERIFY(w->isVisible());
    QVERIFY(!MainMenuBar::FileSave()->isEnabled());
    QVERIFY(!MainMenuBar::ClozeResetAnswers()->isEnabled());

    // File > Import Cloze: the sheet, its OK, the open dialog for passages.
    provider.fileAnswers << m_passage;
    menuItem("FileOpenCloze")->trigger();
    QCOMPARE(provider.execClasses.value(0), QStringLiteral("ImportClozeWnd"));
    QVERIFY(Globals::ClozeLoaded);
    QCOMPARE(provider.files.size(), 1);
    QCOMPARE(provider.files[0].filters, QStringList{FileTypeGroup1::vantolifile().filter()});
    QCOMPARE(App::ClozeFile, m_passage);
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("road.vtp"));
    QVERIFY(MainMenuBar::FileSave()->isEnabled());
    QVERIFY(w->Toolbar11->TBSave->isEnabled());
    QVERIFY(w->WordListBox->rowCount() > 0);
    QCOMPARE(w->ClozePassageEditField->toPlainText().left(4), QStringLiteral("The "));
    QVERIFY(w->ClozePassageEditField->toPlainText().contains(QStringLiteral("{2}")));
    QCOMPARE(w->WordListBox->rowCount(), 2);

    // A wrong word on blank 1 is counted; the right one fills it.
    clickBlank(w, 1);
    clickWord(w, QStringLiteral("mat"));
    QCOMPARE(Globals::IncorrectWordCount, 1);
    QVERIFY(w->ClozePassageEditField->toPlainText().contains(QStringLiteral("{1}")));
    clickBlank(w, 1);
    clickWord(w, QStringLiteral("cat"));
    QVERIFY(w->ClozePassageEditField->toPlainText().startsWith(QStringLiteral("The cat sat")));
    QCOMPARE(Globals::WordsToGoCount, 1);
    QVERIFY(!provider.execClasses.contains(QStringLiteral("ReportWnd")));

    // The last blank ends the game with the result sheet.
    clickBlank(w, 2);
    clickWord(w, QStringLiteral("mat"));
    QCOMPARE(w->ClozePassageEditField->toPlainText(), QStringLiteral("The cat sat on the mat."));
    QCOMPARE(Globals::WordsToGoCount, 0);
    QVERIFY(provider.execClasses.contains(QStringLiteral("ReportWnd")));
    QVERIFY(App::ClozeModified); // a game played is worth a question before it goes

    // File > Save Game writes the game where the save dialog says.
    const QString game = m_dir.filePath(QStringLiteral("road.vtg"));
    provider.fileAnswers << game;
    menuItem("FileSave")->trigger();
    QCOMPARE(provider.files.size(), 2);
    QCOMPARE(provider.files[1].kind, Dialogs::FileRequest::Save);
    QVERIFY(QFile::exists(game));
    const QString played = w->ClozePassageEditField->toPlainText();

    // Options > Reset Answers starts over; File > Open Game brings the game back.
    // The reset game is changed: Open Game asks to save it first, and No lets it go.
    menuItem("ClozeResetAnswers")->trigger();
    QVERIFY(w->ClozePassageEditField->toPlainText().contains(QStringLiteral("{1}")));
    const qsizetype before = provider.messages.size();
    provider.messageAnswers << Button::No;
    provider.fileAnswers << game;
    menuItem("FileOpenSavedGame")->trigger();
    QCOMPARE(provider.messages.size(), before + 1);
    QCOMPARE(provider.messages.last().text, QStringLiteral("Save file road.vtp first?"));
    QCOMPARE(provider.files.size(), 3);
    QCOMPARE(w->ClozePassageEditField->toPlainText(), played);
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("road.vtg"));
    QVERIFY(MainMenuBar::FileSave()->isEnabled());
    QVERIFY(!App::ClozeModified);

    // Nothing changed since: closing asks nothing.
    const qsizetype asked = provider.messages.size();
    QVERIFY(w->close());
    QCOMPARE(provider.messages.size(), asked);
}

void TestRoad::launchedWithAPassage()
{
    RoadProvider provider;
    MainWindow *w = start({m_passage});
    // The desktop's document goes straight in, without the import sheet.
    QVERIFY(provider.execClasses.isEmpty() || !provider.execClasses.contains(QStringLiteral("ImportClozeWnd")));
    QCOMPARE(App::ClozeFile, m_passage);
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("road.vtp"));
    QVERIFY(Globals::ClozeLoaded);
    QVERIFY(MainMenuBar::FileSave()->isEnabled());
    QVERIFY(!w->ClozePassageEditField->toPlainText().isEmpty());
    QVERIFY(w->ClozePassageEditField->toPlainText().startsWith(QStringLiteral("The {1}")));
    QVERIFY(provider.messages.isEmpty());
}

void TestRoad::closingAfterAChangeAsks()
{
    RoadProvider provider;
    MainWindow *w = start({m_passage});
    // An example replaces the passage and counts as a change.
    menuItem("EnglishExample1")->trigger();
    QVERIFY(App::ClozeModified);
    QVERIFY(App::ClozeFile.isEmpty());

    provider.messageAnswers << Button::Cancel;
    const bool closed = w->close();
    QVERIFY(!provider.messages.isEmpty());
    QVERIFY(!closed);
    QCOMPARE(provider.messages.last().text, App::kMsg1());
    QVERIFY(w->isVisible());

    // No: the window closes without saving.
    provider.messageAnswers << Button::No;
    QVERIFY(w->close());
    QVERIFY(provider.files.isEmpty());
}

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
