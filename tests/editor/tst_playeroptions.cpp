// The editor sheet driven as a user drives it: File > New Cloze, keys and
// clicks in the sheet, a picture dropped on the well, Apply or Cancel, and the
// passage played in the main window.
#include "app/app.h"
#include "app/mainmenubar.h"
#include "editor/playeroptionswindow.h"
#include "model/colours.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "play/toolbar1.h"
#include "reports/graphicwnd.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

using Dialogs::Button;

// While set, every allocation of the test's own thread through operator new
// fails, as it does when memory runs out.
namespace {
std::atomic<bool> failNew{false};
// Set while static objects are initialised, on the thread that later runs main(). failNew needs no
// code to initialise it, so earlier allocations find it false and don't get as far as comparing
// thread ids.
const std::thread::id mainThread = std::this_thread::get_id();
} // namespace

// Replaces the global operator new of the whole test program; the standard array form ends up here
// too. Code that calls malloc() itself still gets memory while failNew is set.
void *operator new(std::size_t size)
{
    if (failNew.load(std::memory_order_relaxed) && std::this_thread::get_id() == mainThread)
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like a failure, so a request for 0 bytes asks
    // for 1.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Goes with the operator new above: memory from malloc() has to go back through free(). The form
// with a size is replaced as well, since the compiler may call either.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

// Runs the steps on the sheet when File > New Cloze shows it; rejects every
// other modal window, noting which ones were shown.
class SheetProvider : public Dialogs::ScriptedProvider {
public:
    // Used once: exec() empties it before running it. That is why the tests check !provider.steps
    // after newCloze(): steps still set would mean that the sheet was never opened, and the checks
    // inside never made.
    std::function<void(PlayerOptionsWindow *)> steps;
    QStringList execClasses;
    // No modal loop runs here: the steps are called directly and the method returns when they are
    // done. The result is Rejected in each case, so what Apply or Cancel does has to come from the
    // sheet's own handlers and not from this value.
    int exec(QDialog *dialog) override
    {
        execClasses << QString::fromLatin1(dialog->metaObject()->className());
        auto *sheet = qobject_cast<PlayerOptionsWindow *>(dialog);
        if (!sheet || !steps)
            return QDialog::Rejected;
        // The base class's modal exec is replaced, so nothing else has shown the sheet yet, and
        // the steps send mouse clicks and keys to it.
        sheet->show();
        if (!QTest::qWaitForWindowExposed(sheet))
            qWarning("sheet not exposed");
        // Taken out and cleared before the call, as Apply can open another modal window and so
        // re-enter exec(). The explicit nullptr is needed because a moved-from std::function need
        // not be empty.
        auto run = std::move(steps);
        steps = nullptr;
        run(sheet);
        return QDialog::Rejected;
    }
};

// File > New Cloze, then back in the event loop, where the closed sheet is destroyed.
void newCloze()
{
    // The handler runs within trigger(), so the steps are finished when it returns. A disabled
    // menu entry would do nothing and leave the steps set.
    App::MenuBar()->item(QStringLiteral("FileNew"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
// On the button's circle: a radio button takes clicks on its circle and caption only.
void click(QRadioButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// Works through key events and not setText(), so that the field can refuse characters as it would
// for a user. An empty text just empties the field.
void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    // Key by key with the character as the key's text, which also types
    // characters outside ASCII.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A drag that enters the well and drops there, as the desktop delivers it.
bool dropOn(QWidget *well, QMimeData *mime)
{
    const QPoint at(well->width() / 2, well->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(well, &enter);
    // A widget that refuses the drag gets no drop, so none is sent to it.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, {});
    // sendEvent() returns after the well has handled the event, so the caller's mime data can be a
    // local variable.
    QCoreApplication::sendEvent(well, &drop);
    return drop.isAccepted();
}

void clickBlank(MainWindow *w, int k)
{
    QTextEdit *passage = w->ClozePassageEditField;
    // On the blank's marks, past its number and hint letter.
    const QString text = passage->toPlainText();
    const qsizetype at = text.indexOf(QStringLiteral("{%1}").arg(k));
    // A failed check leaves just this helper; the calling test runs on, though it is marked as
    // failed.
    QVERIFY2(at >= 0, qPrintable(QStringLiteral("blank %1 not shown").arg(k)));
    QTextCursor cursor(passage->document());
    // The search starts at the blank, so its number and hint letter are skipped. In "The cat
    // {1}s____" the brace is at 8, the first mark at 12 and the cursor at 14, well inside the
    // marks.
    cursor.setPosition(int(text.indexOf(QLatin1Char('_'), at)) + 2);
    // cursorRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the text edit around it.
    QTest::mouseClick(passage->viewport(), Qt::LeftButton, {}, passage->cursorRect(cursor).center());
}

// Clicks the first row with exactly this word; a word listed twice is found at its upper row.
void clickWord(MainWindow *w, const QString &word)
{
    QTableWidget *list = w->WordListBox;
    for (int row = 0; row < list->rowCount(); ++row) {
        QTableWidgetItem *item = list->item(row, 0);
        if (item && item->text() == word) {
            // A row outside the visible part has no place in the viewport to click, so it is
            // scrolled in first.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("\"%1\" is not in the word list").arg(word)));
}

QStringList column0(const QTableWidget *list)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << (list->item(r, 0) ? list->item(r, 0)->text() : QString());
    // A cell without an item gives an empty string, so the list has one entry for each row in any
    // case.
    return out;
}

QImage solid(int w, int h, QRgb colour)
{
    // RGB32 has no transparency, so a pixel read back can be compared directly with qRgb().
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What Cancel must leave alone.
struct Snapshot {
    QStringList words, shown, tagged, answers;
    QList<bool> status;
    qint64 order = 0, hint = 0, extra = 0, blanks = 0, toGo = 0;
    bool loaded = false, modified = false;
    QImage clipart;
    // Kept for its address and not followed later: it shows that the very same data object is
    // still in place, where an equal copy would not do.
    ClozeDataClass *working = nullptr;
    qint64 workingOrder = 0, workingHint = 0;
    double workingExtra = 0;
    QString passage, fileName, graphicCaption;
    QStringList rows;
    bool graphicEnabled = false, saveEnabled = false;

    // Copies the state by value, so later changes to the globals or the window don't reach an
    // earlier snapshot. It reads ClozeData, which therefore must not be null; init() sees to that.
    static Snapshot take(MainWindow *w)
    {
        using namespace Globals;
        Snapshot s;
        for (const QString &x : Words) s.words << x;
        for (const QString &x : EditedWords) s.shown << x;
        for (const QString &x : TaggedWords) s.tagged << x;
        for (const QString &x : AnswerWords) s.answers << x;
        for (bool b : WordStatus) s.status << b;
        s.order = Randomize;
        s.hint = MissingWordDisplayOptions;
        s.extra = DummyWordCount;
        s.blanks = SelectedWordCount;
        s.toGo = WordsToGoCount;
        s.loaded = ClozeLoaded;
        s.modified = App::ClozeModified;
        s.clipart = Clipart;
        s.working = ClozeData.get();
        s.workingOrder = ClozeData->Randomize;
        s.workingHint = ClozeData->MissingWordDisplayOptions;
        s.workingExtra = ClozeData->DummyWordCount;
        s.passage = w->ClozePassageEditField->toPlainText();
        s.fileName = w->FileNameEditField->text();
        s.rows = column0(w->WordListBox);
        s.graphicCaption = w->Toolbar11->TBGraphic->text();
        s.graphicEnabled = w->Toolbar11->TBGraphic->isEnabled();
        s.saveEnabled = MainMenuBar::FileSave()->isEnabled();
        return s;
    }
    // Compares member by member, with the pictures by content. A new field is covered as soon as
    // take() fills it; left unfilled, it would be equal on both sides and prove nothing.
    bool operator==(const Snapshot &) const = default;
};

} // namespace

// Most tests follow one pattern: put the user's actions into provider.steps, call newCloze(), then
// check that the steps ran and what they left behind. The main window is shared by all tests, and
// init() empties it before each row. A check that fails inside the steps leaves only the lambda,
// possibly with the sheet still open; cleanup() closes it then.
class TestPlayerOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstOpeningThenOptionsCarryOver();
    void keyboardStartsInTheTextArea();
    void typeApplyAndPlayToTheEnd();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void applyRefuses_data();
    void applyRefuses();
    void applyBounds_data();
    void applyBounds();
    void applyWithoutMemory();
    void pictureButtonAfterApply_data();
    void pictureButtonAfterApply();
    void loadText_data();
    void loadText();
    void pictureWell();
    void digitFieldsTyped_data();
    void digitFieldsTyped();
    void colours_data();
    void colours();

private:
    MainWindow *m_w = nullptr;
    QTemporaryDir m_dir;
    // Paths of the files made in initTestCase(). QtTest runs that before the data functions, so
    // pictureButtonAfterApply_data() can already use them.
    QString m_png, m_wide, m_notPicture, m_notes;
};

void TestPlayerOptions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Startup({});
    m_w = MainWindow::instance();
    m_w->TimerShowSplash->stop(); // on a busy machine it would fire within a test
    // Closing the main window must not delete it, as m_w is used until cleanupTestCase() deletes
    // it.
    m_w->setAttribute(Qt::WA_DeleteOnClose, false);
    m_png = m_dir.filePath(QStringLiteral("green.png"));
    // One plain colour, so a single pixel is enough to tell that this picture is shown.
    QVERIFY(solid(60, 40, qRgb(0, 200, 0)).save(m_png));
    m_wide = m_dir.filePath(QStringLiteral("wide.png"));
    QVERIFY(solid(400, 100, qRgb(255, 0, 0)).save(m_wide));
    // The name ends in .png but the content is text, so the failure comes from reading the picture
    // and not from its name.
    m_notPicture = m_dir.filePath(QStringLiteral("words.png"));
    QFile f(m_notPicture);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not a picture") > 0);
    m_notes = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile notes(m_notes);
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("notes") > 0);
}

// Clears the globals first and then brings menus and window into line with them. The passage and
// the word list are emptied by hand because the window outlives the tests, and a Snapshot would
// pick up what the last one left there.
void TestPlayerOptions::init()
{
    Globals::ResetAllForTesting();
    Globals::ClozeData = std::make_shared<ClozeDataClass>();
    Globals::Playsound = false;
    App::NewCloze();
    App::RefreshMenuBar();
    m_w->ClozePassageEditField->clear();
    m_w->WordListBox->setRowCount(0);
}

void TestPlayerOptions::cleanup()
{
    PlayerOptionsWindow::closeIfOpen();
    // A picture window can still be open here: pictureButtonAfterApply() opens one, and Apply with
    // a picture leaves it open.
    GraphicWnd::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPlayerOptions::cleanupTestCase()
{
    App::ClozeModified = false;
    delete m_w;
}

void TestPlayerOptions::firstOpeningThenOptionsCarryOver()
{
    SheetProvider provider;
    provider.steps = [](PlayerOptionsWindow *s) {
        QCOMPARE(s->windowTitle(), QStringLiteral("Player Options"));
        QCOMPARE(s->size(), QSize(1198, 539));
        // The starting options are list order 3, hint style 0, no extra words and n = 7.
        QVERIFY(s->RandomRadioButton[3]->isChecked());
        QVERIFY(s->WordOptionsRadioButton[0]->isChecked());
        QCOMPARE(s->DummyWordEditField->text(), QStringLiteral("0"));
        QCOMPARE(s->NthEditField->text(), QStringLiteral("7"));
        QVERIFY(s->MyClozeTA->toPlainText().isEmpty());
        QVERIFY(s->Temppic.isNull());
        QVERIFY(s->DonePushButton->isDefault());

        QTest::keyClicks(s->MyClozeTA, QStringLiteral("one two three four five six seven eight nine ten."));
        click(s->RandomRadioButton[2]);
        click(s->WordOptionsRadioButton[1]);
        retype(s->DummyWordEditField, QStringLiteral("5"));
        retype(s->NthEditField, QStringLiteral("2"));
        click(s->DonePushButton);
    };
    newCloze();
    QVERIFY(!provider.steps);
    QCOMPARE(Globals::Randomize, 2);
    QCOMPARE(Globals::MissingWordDisplayOptions, 1);
    QCOMPARE(Globals::DummyWordCount, 5);
    // Ten words with n = 2 give blanks at words 2, 4, 6, 8 and 10. That this equals the five extra
    // words typed above is chance.
    QCOMPARE(Globals::SelectedWordCount, 5);

    // The options come back; the text, n and picture do not.
    provider.steps = [](PlayerOptionsWindow *s) {
        QVERIFY(s->RandomRadioButton[2]->isChecked());
        QVERIFY(!s->RandomRadioButton[3]->isChecked());
        QVERIFY(s->WordOptionsRadioButton[1]->isChecked());
        QVERIFY(!s->WordOptionsRadioButton[0]->isChecked());
        QCOMPARE(s->DummyWordEditField->text(), QStringLiteral("5"));
        // The 2 typed before was applied, yet the new sheet shows the starting 7 again.
        QCOMPARE(s->NthEditField->text(), QStringLiteral("7"));
        QVERIFY(s->MyClozeTA->toPlainText().isEmpty());
        QVERIFY(s->Temppic.isNull());
        click(s->CancelPushButton);
    };
    newCloze();
    QVERIFY(!provider.steps);
}

void TestPlayerOptions::keyboardStartsInTheTextArea()
{
    SheetProvider provider;
    provider.steps = [](PlayerOptionsWindow *s) {
        // Keys sent without a target go to whatever has the focus, so the sheet has to be the
        // active window first.
        QVERIFY(QTest::qWaitForWindowActive(s));
        // Keys go where the keyboard is, as the user's would.
        QTest::keyClicks(nullptr, QStringLiteral("First line"));
        // keyClick() exists for widgets and for windows, so a bare nullptr would be ambiguous.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        QTest::keyClicks(nullptr, QStringLiteral("second"));
        QCOMPARE(QApplication::focusWidget(), s->MyClozeTA);
        QCOMPARE(s->MyClozeTA->toPlainText(), QStringLiteral("First line\nsecond"));
        // Return must add a line and not press the default button, which would have brought up
        // Apply here.
        QVERIFY(s->isVisible());
        s->close();
    };
    newCloze();
    QVERIFY(!provider.steps);
    QCOMPARE(provider.beeps, 0);
    QVERIFY(provider.messages.isEmpty());
}

void TestPlayerOptions::typeApplyAndPlayToTheEnd()
{
    SheetProvider provider;
    m_w->FileNameEditField->setText(QStringLiteral("earlier.vtp"));
    provider.steps = [this](PlayerOptionsWindow *s) {
        s->MyClozeTA->setFocus();
        QTest::keyClicks(s->MyClozeTA, QStringLiteral("The cat sat on the mat."));
        QTest::keyClick(s->MyClozeTA, Qt::Key_Return);
        QTest::keyClicks(s->MyClozeTA, QStringLiteral("A dog ran."));
        // The count runs on over the line break: The, cat, sat, on, the, mat, A, dog, ran. With n
        // = 3 the blanks are "sat", "mat" and "ran".
        retype(s->NthEditField, QStringLiteral("3"));
        click(s->RandomRadioButton[0]);
        click(s->WordOptionsRadioButton[1]);
        retype(s->DummyWordEditField, QStringLiteral("2"));

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(m_png)});
        QVERIFY(s->Canvas1->acceptDrops());
        QVERIFY(dropOn(s->Canvas1, &mime));
        // The picture is kept in its own size; just the painting in the well stretches it.
        QCOMPARE(s->Temppic.size(), QSize(60, 40));
        QCOMPARE(s->Canvas1->grab().toImage().pixelColor(150, 110), QColor(0, 200, 0));
        // The first picture changes the label from "NOTE:" to this text.
        QCOMPARE(s->Label4->text(), QStringLiteral("Note: "));

        click(s->DonePushButton);
    };
    newCloze();
    QVERIFY(!provider.steps);
    QVERIFY(!PlayerOptionsWindow::exists());

    // Ready to play, the picture handed over, the menus up to date.
    const QString k16 = QStringLiteral("________________");
    QCOMPARE(m_w->ClozePassageEditField->toPlainText(),
             "The cat {1}s" + k16 + " on the {2}m" + k16 + ".\nA dog {3}r" + k16 + ".");
    QCOMPARE(Globals::Clipart.size(), QSize(60, 40));
    QVERIFY(m_w->Toolbar11->TBGraphic->isEnabled());
    QCOMPARE(m_w->Toolbar11->TBGraphic->text(), AppTexts::kGraphicOn());
    QVERIFY(MainMenuBar::FileSave()->isEnabled());
    QVERIFY(MainMenuBar::ClozeResetAnswers()->isEnabled());
    QVERIFY(m_w->Toolbar11->TBSave->isEnabled());
    QVERIFY(m_w->Toolbar11->TBReset->isEnabled());
    QVERIFY(App::ClozeModified);
    QVERIFY(App::ClozeFile.isEmpty());
    QCOMPARE(m_w->FileNameEditField->text(), QStringLiteral("earlier.vtp"));
    const QStringList rows = column0(m_w->WordListBox);
    // Three answers and at most the two extra words asked for. The exact number is left open.
    QVERIFY2(rows.size() >= 3 && rows.size() <= 5, qPrintable(rows.join(',')));
    for (const char *answer : {"sat", "mat", "ran"})
        QVERIFY(rows.contains(QLatin1String(answer)));

    // A wrong word is counted; then every blank filled ends the game.
    clickBlank(m_w, 1);
    // "mat" belongs to blank 2. After the mistake blank 1 must still be open and "mat" still in
    // the list, as the loop below uses both.
    clickWord(m_w, QStringLiteral("mat"));
    QCOMPARE(Globals::IncorrectWordCount, 1);
    const QStringList answers{"sat", "mat", "ran"};
    for (int k = 0; k < 3; ++k) {
        clickBlank(m_w, k + 1);
        clickWord(m_w, answers[k]);
    }
    QCOMPARE(m_w->ClozePassageEditField->toPlainText(), QStringLiteral("The cat sat on the mat.\nA dog ran."));
    QCOMPARE(Globals::WordsToGoCount, 0);
    // The sheet comes first, then the result window, which opens once no word is left to fill in.
    QCOMPARE(provider.execClasses, (QStringList{"PlayerOptionsWindow", "ReportWnd"}));
}

void TestPlayerOptions::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("closed from its frame") << "close";
}

void TestPlayerOptions::cancelChangesNothing()
{
    QFETCH(QString, how);
    SheetProvider provider;
    // A passage made earlier in the run, with its options and picture.
    provider.steps = [this](PlayerOptionsWindow *s) {
        // These options differ from the starting ones, so a sheet that fell back to its defaults
        // would be noticed at the end.
        s->MyClozeTA->setPlainText(QStringLiteral("Earlier words stay where they are."));
        s->NthEditField->setText(QStringLiteral("2"));
        s->RandomRadioButton[1]->setChecked(true);
        s->WordOptionsRadioButton[2]->setChecked(true);
        s->DummyWordEditField->setText(QStringLiteral("1"));
        s->Temppic = QImage(m_png);
        s->DonePushButton_Action();
    };
    newCloze();
    App::ClozeModified = false;
    const Snapshot before = Snapshot::take(m_w);
    // Guards the comparison below: with no passage and no picture there would be little for Cancel
    // to spoil.
    QVERIFY(before.loaded && !before.clipart.isNull());

    // The answer for the picture dialog that the click on PicLoadBtn opens.
    provider.fileAnswers << m_wide;
    provider.steps = [&](PlayerOptionsWindow *s) {
        // Each setting is moved away from the applied one: n from 2 to 1, the order from 1 to 3,
        // the hint style from 2 to 0, the extra words from 1 to 9, and another picture. A value
        // written before Apply would show up in the snapshot.
        QTest::keyClicks(s->MyClozeTA, QStringLiteral("Something else entirely."));
        retype(s->NthEditField, QStringLiteral("1"));
        click(s->RandomRadioButton[3]);
        click(s->WordOptionsRadioButton[0]);
        retype(s->DummyWordEditField, QStringLiteral("9"));
        click(s->PicLoadBtn);
        QVERIFY(!s->Temppic.isNull());
        if (how == QLatin1String("button"))
            click(s->CancelPushButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(s, Qt::Key_Escape);
        else
            s->close();
        QVERIFY(!s->isVisible());
    };
    newCloze();
    QVERIFY(!provider.steps);
    QVERIFY(!PlayerOptionsWindow::exists());
    QVERIFY(Snapshot::take(m_w) == before);
    QVERIFY(provider.messages.isEmpty());

    // The next opening shows the options of the last Apply, not the cancelled ones.
    provider.steps = [](PlayerOptionsWindow *s) {
        QVERIFY(s->RandomRadioButton[1]->isChecked());
        QVERIFY(s->WordOptionsRadioButton[2]->isChecked());
        QCOMPARE(s->DummyWordEditField->text(), QStringLiteral("1"));
        s->close();
    };
    newCloze();
    QVERIFY(!provider.steps);
}

void TestPlayerOptions::applyRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nth");
    QTest::addColumn<QString>("message");
    // Each row has one field empty and the other filled, so it is clear which of them the message
    // is about.
    QTest::newRow("empty text") << "" << "7" << AppTexts::kCreateError();
    QTest::newRow("empty every-n-th field") << "Some words." << "" << PlayerOptionsWindow::NthMissingText();
}

void TestPlayerOptions::applyRefuses()
{
    QFETCH(QString, text);
    QFETCH(QString, nth);
    QFETCH(QString, message);
    SheetProvider provider;
    // Taken from the empty state that init() left, so even a half-made passage would differ from
    // it.
    const Snapshot before = Snapshot::take(m_w);
    provider.steps = [&](PlayerOptionsWindow *s) {
        QTest::keyClicks(s->MyClozeTA, text);
        retype(s->NthEditField, nth);
        click(s->DonePushButton);
        // The sheet stays, with everything the user entered.
        QVERIFY(s->isVisible());
        QCOMPARE(s->MyClozeTA->toPlainText(), text);
        QCOMPARE(s->NthEditField->text(), nth);
        s->close();
    };
    newCloze();
    QVERIFY(!provider.steps);
    // One beep and one box with a single button: a refusal gives the user no choice to go on.
    QCOMPARE(provider.beeps, 1);
    QCOMPARE(provider.messages.size(), 1);
    QCOMPARE(provider.messages[0].text, message);
    QCOMPARE(provider.messages[0].buttons, QList<Button>{Button::OK});
    QVERIFY(Snapshot::take(m_w) == before);
}

namespace {
// A text whose UTF-8 is exactly bytes long: words of letter, a space after
// every 500 letters (so that no word is removed with n = 99).
QString textOfBytes(qint64 bytes, QChar letter)
{
    const qint64 width = QString(letter).toUtf8().size();
    QString text;
    qint64 made = 0;
    int run = 0;
    while (made < bytes) {
        if (run == 500 || bytes - made < width) {
            text += QLatin1Char(' ');
            made += 1;
            run = 0;
        } else {
            text += letter;
            made += width;
            ++run;
        }
    }
    return text;
}
} // namespace

void TestPlayerOptions::applyBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("hint");
    QTest::addColumn<QList<Button>>("answers"); // to the boxes, in order
    QTest::addColumn<QStringList>("boxes");     // the boxes shown, in order
    QTest::addColumn<qint64>("items");          // of the passage made; 0: none made

    const QString tooLong = AppTexts::kMsgTextTooLong(), caution = AppTexts::kMsgGameTooLong();
    const QString save = AppTexts::kMsg1();
    // 32,768 letters with 32,767 spaces between them make 65,535 items, since each space is an
    // item too.
    const QString words = QStringLiteral("a ").repeated(32767) + QLatin1Char('a');
    // The added space is item 65,536. The refusal is the one box expected, so it comes before the
    // caution and before the question about saving.
    QTest::newRow("65,536 items are refused")
        << words + QLatin1Char(' ') << 7 << 0 << QList<Button>{} << QStringList{tooLong} << 0LL;
    QTest::newRow("65,535 items are made, after the caution and the question")
        << words << 7 << 0 << QList<Button>{Button::OK, Button::No} << QStringList{caution, save}
        << 65535LL;
    // With n = 99 no word is removed, so the passage shown has as many bytes as the text typed.
    // The caution starts one byte above this length.
    QTest::newRow("32,767 bytes shown: no caution")
        << textOfBytes(32767, QLatin1Char('x')) << 99 << 0 << QList<Button>{Button::No}
        << QStringList{save} << 0LL;
    QTest::newRow("32,768 bytes shown, OK goes on")
        << textOfBytes(32768, QLatin1Char('x')) << 99 << 0 << QList<Button>{Button::OK, Button::No}
        << QStringList{caution, save} << 0LL;
    QTest::newRow("32,768 bytes shown, Cancel stops")
        << textOfBytes(32768, QLatin1Char('x')) << 99 << 0 << QList<Button>{Button::Cancel}
        << QStringList{caution} << 0LL;
    // These 32,767 bytes are just 16,400 characters. Together with the next row they show that the
    // limit counts UTF-8 bytes; a count of characters would let both through.
    QTest::newRow("letters of two bytes: 32,767 bytes shown")
        << textOfBytes(32767, QChar(0xE9)) << 99 << 0 << QList<Button>{Button::No}
        << QStringList{save} << 0LL;
    QTest::newRow("letters of two bytes: 32,768 bytes shown")
        << textOfBytes(32768, QChar(0xE9)) << 99 << 0 << QList<Button>{Button::Cancel}
        << QStringList{caution} << 0LL;
    // 4,000 bytes typed; every word a blank of 19 to 22 bytes in hint style 0,
    // of 5 to 8 in hint style 2.
    const QString shortWords = QStringLiteral("a ").repeated(2000);
    // The blanks run from {1} to {2000}. Their numbers have 6,893 digits together, the braces and
    // marks add 2,000 times 18, and the spaces 2,000, which makes 44,893 bytes.
    QTest::newRow("blanks make a short text too long")
        << shortWords << 1 << 0 << QList<Button>{Button::Cancel} << QStringList{caution} << 0LL;
    // One mark in place of sixteen brings the same passage down to 6,893 + 2,000 times 3 + 2,000 =
    // 14,893 bytes. The 4,000 items are 2,000 words and 2,000 spaces.
    QTest::newRow("the same blanks in hint style 2 fit")
        << shortWords << 1 << 2 << QList<Button>{Button::No} << QStringList{save} << 4000LL;
}

void TestPlayerOptions::applyBounds()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(int, hint);
    QFETCH(QList<Button>, answers);
    QFETCH(QStringList, boxes);
    QFETCH(qint64, items);
    SheetProvider provider;
    // A changed game is running: "Save Cloze Passage?" only once the text passed.
    provider.steps = [](PlayerOptionsWindow *s) {
        s->MyClozeTA->setPlainText(QStringLiteral("An earlier passage of words."));
        s->NthEditField->setText(QStringLiteral("2"));
        s->DonePushButton_Action();
    };
    newCloze();
    // The earlier passage has to count as unsaved, or the question about saving that several rows
    // expect would not come.
    QVERIFY(App::ClozeModified);
    const Snapshot before = Snapshot::take(m_w);

    provider.messageAnswers = answers;
    bool stayed = false;
    provider.steps = [&](PlayerOptionsWindow *s) {
        s->MyClozeTA->setPlainText(text);
        s->NthEditField->setText(QString::number(n));
        s->WordOptionsRadioButton[size_t(hint)]->setChecked(true);
        click(s->DonePushButton);
        // Noted before the sheet is closed below. The sheet still exists after a successful Apply,
        // because its deletion waits for newCloze().
        stayed = s->isVisible();
        if (stayed)
            QCOMPARE(s->MyClozeTA->toPlainText(), text);
        s->close();
    };
    newCloze();
    QVERIFY(!provider.steps);
    QStringList shown;
    for (const Dialogs::Message &m : provider.messages) {
        shown << m.text;
        if (m.text == AppTexts::kMsgTextTooLong())
            QCOMPARE(m.icon, Dialogs::Icon::Stop);
        else if (m.text == AppTexts::kMsgGameTooLong())
            QCOMPARE(m.buttons, (QList<Button>{Button::OK, Button::Cancel}));
    }
    QCOMPARE(shown, boxes);
    // The question about saving comes after the checks of length, so having it as the last box
    // means that the text passed them. Its answer is No, and the new passage is made.
    const bool made = boxes.last() == AppTexts::kMsg1();
    QCOMPARE(stayed, !made);
    if (!made) {
        QVERIFY(Snapshot::take(m_w) == before);
        return;
    }
    QVERIFY(Globals::ClozeLoaded);
    QCOMPARE(Globals::MissingWordDisplayOptions, hint);
    QVERIFY(Snapshot::take(m_w).passage != before.passage);
    // Rows with 0 items leave the count unchecked, also where a passage was made.
    if (items > 0)
        QCOMPARE(Globals::TotalWordCount, items);
}

void TestPlayerOptions::applyWithoutMemory()
{
    SheetProvider provider;
    provider.steps = [](PlayerOptionsWindow *s) {
        s->MyClozeTA->setPlainText(QStringLiteral("An earlier passage of words."));
        s->DonePushButton_Action();
    };
    newCloze();
    // Counts as saved, so the box about memory is the only one to come up.
    App::ClozeModified = false;
    const Snapshot before = Snapshot::take(m_w);

    // Memory runs out while the new passage is built.
    class Provider : public SheetProvider {
    public:
        Button message(const Dialogs::Message &m) override
        {
            // Memory is back before the message is handled, as recording it may need to allocate.
            failNew = false;
            return SheetProvider::message(m);
        }
    } scarce;
    scarce.steps = [](PlayerOptionsWindow *s) {
        s->MyClozeTA->setPlainText(QStringLiteral("A new text that does not fit in the memory left."));
        // Set after the text is in place, so the shortage begins with Apply. The handler is called
        // directly to keep a simulated click out of that stretch, and the reset below counts if no
        // message came up.
        failNew = true;
        s->DonePushButton_Action();
        failNew = false;
        QVERIFY(s->isVisible());
        s->close();
    };
    newCloze();
    QVERIFY(!scarce.steps);
    QCOMPARE(scarce.messages.size(), 1);
    QCOMPARE(scarce.messages[0].text, AppTexts::kMsgTextNoMemory());
    QCOMPARE(scarce.messages[0].icon, Dialogs::Icon::Stop);
    // The failure must come before anything is handed over: passage, options and window are as
    // they were.
    QVERIFY(Snapshot::take(m_w) == before);
}

void TestPlayerOptions::pictureButtonAfterApply_data()
{
    QTest::addColumn<QString>("picture"); // chosen in the picture dialog; empty: none
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("hasPicture");
    QTest::newRow("a picture") << m_png << false << true;
    QTest::newRow("no picture") << QString() << false << false;
    // Choosing a file that can't be read as a picture leaves the sheet as if none had been chosen.
    QTest::newRow("a file that is no picture") << m_notPicture << false << false;
    QTest::newRow("a picture cleared") << m_png << true << false;
}

void TestPlayerOptions::pictureButtonAfterApply()
{
    QFETCH(QString, picture);
    QFETCH(bool, clear);
    QFETCH(bool, hasPicture);
    SheetProvider provider;
    // Without this leftover the rows with no picture would pass even if Apply didn't touch the old
    // one. It has to be gone afterwards, not just left unreplaced.
    Globals::Clipart = solid(5, 5, qRgb(9, 9, 9)); // the earlier passage's
    QAction *button = m_w->Toolbar11->TBGraphic;
    provider.steps = [&](PlayerOptionsWindow *s) {
        s->MyClozeTA->setPlainText(QStringLiteral("A short text of words."));
        if (!picture.isEmpty()) {
            provider.fileAnswers << picture;
            click(s->PicLoadBtn);
            QCOMPARE(provider.files.size(), 1);
            QCOMPARE(provider.files[0].title, QStringLiteral("Open Graphic File"));
            QCOMPARE(provider.files[0].filters,
                     QStringList{"image/jpeg;image/png (*.jfif *.jpe *.jpeg *.jpg *.png)"});
        }
        if (clear)
            click(s->PicClearBtn);
        // Opened before Apply, so the last check can tell whether Apply closes it or leaves it.
        GraphicWnd::instance()->show(); // as the toolbar shows it
        click(s->DonePushButton);
    };
    newCloze();
    QVERIFY(!provider.steps);
    QCOMPARE(!Globals::Clipart.isNull(), hasPicture);
    QCOMPARE(button->isEnabled(), hasPicture);
    QCOMPARE(button->text(), hasPicture ? AppTexts::kGraphicOn() : AppTexts::kGraphicOff());
    // With a picture an open picture window stays; without one it closes.
    QCOMPARE(GraphicWnd::isOpenAndVisible(), hasPicture);
}

void TestPlayerOptions::loadText_data()
{
    QTest::addColumn<QString>("answer"); // the dialog's choice; empty: cancelled
    QTest::addColumn<QString>("text");   // the text area afterwards
    QTest::addColumn<QString>("stop");   // the stop message, if any
    // The file holds "one", CR LF, "two", CR, CR, "three". CR LF becomes one line end and each
    // lone CR another, which gives the empty line before "three".
    QTest::newRow("replaces the text, line ends made one") << "crlf.txt" << "one\ntwo\n\nthree" << "";
    QTest::newRow("an empty file empties the area") << "empty.txt" << "" << "";
    // This file is never made, so opening it fails, and the text typed before has to survive.
    QTest::newRow("cannot be opened") << "missing.txt" << "old text" << "There was a problem opening the text file.";
    QTest::newRow("no file chosen") << "" << "old text" << "";
}

void TestPlayerOptions::loadText()
{
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(QString, stop);
    QFile crlf(m_dir.filePath(QStringLiteral("crlf.txt")));
    QVERIFY(crlf.open(QIODevice::WriteOnly) && crlf.write("one\r\ntwo\r\rthree") > 0);
    // Closed here because the sheet reads the file while this function is still running.
    crlf.close();
    QFile empty(m_dir.filePath(QStringLiteral("empty.txt")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    SheetProvider provider;
    // No answer is queued for an empty name, and the dialog then counts as cancelled.
    if (!answer.isEmpty())
        provider.fileAnswers << m_dir.filePath(answer);
    provider.steps = [&](PlayerOptionsWindow *s) {
        QTest::keyClicks(s->MyClozeTA, QStringLiteral("old text"));
        click(s->LoadTextBtn);
        QCOMPARE(provider.files.size(), 1);
        const Dialogs::FileRequest &r = provider.files[0];
        QCOMPARE(r.kind, Dialogs::FileRequest::Open);
        QCOMPARE(r.title, QStringLiteral("Open Text File"));
        QCOMPARE(r.filters, QStringList{"Text/txt (*.txt *.text)"});
        QCOMPARE(r.parent, s);
        QVERIFY(QFileInfo(r.directory).isDir());
        QCOMPARE(s->MyClozeTA->toPlainText(), text);
        s->close();
    };
    newCloze();
    QVERIFY(!provider.steps);
    QCOMPARE(provider.messages.size(), stop.isEmpty() ? 0 : 1);
    if (!stop.isEmpty()) {
        QCOMPARE(provider.messages[0].text, stop);
        QCOMPARE(provider.messages[0].icon, Dialogs::Icon::Stop);
    }
}

void TestPlayerOptions::pictureWell()
{
    SheetProvider provider;
    provider.steps = [this](PlayerOptionsWindow *s) {
        PictureWell *well = s->Canvas1;
        QCOMPARE(well->size(), QSize(303, 227));
        QCOMPARE(well->focusPolicy(), Qt::NoFocus);
        const QRgb red = qRgb(255, 0, 0);
        // The well before the first picture, kept to compare with what Clear brings back.
        const QImage empty = well->grab().toImage();
        QVERIFY(empty.pixel(150, 113) != red);
        QCOMPARE(s->Label4->text(), QStringLiteral("NOTE:"));

        // A picture four times wider than high fills the whole well.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(m_wide)});
        QVERIFY(dropOn(well, &mime));
        const QImage shown = well->grab().toImage();
        // The four corner points lie 5 pixels in from the edges: 302 - 297 = 5 and 226 - 221 = 5.
        // A picture that kept its shape would be about 74 pixels high at a width of 297 and would
        // miss them.
        for (const QPoint p : {QPoint(5, 5), QPoint(297, 5), QPoint(5, 221), QPoint(297, 221), QPoint(150, 113)})
            QCOMPARE(shown.pixel(p), red);

        // Other files are refused; a second picture replaces the first.
        QMimeData text;
        text.setUrls({QUrl::fromLocalFile(m_notes)});
        QVERIFY(!dropOn(well, &text));
        // The refused file must leave the earlier picture in place.
        QCOMPARE(s->Temppic.size(), QSize(400, 100));
        QMimeData image;
        // Image data without a file, as when a picture is dragged out of another program.
        image.setImageData(solid(10, 10, qRgb(0, 0, 255)));
        QVERIFY(dropOn(well, &image));
        QCOMPARE(well->grab().toImage().pixel(150, 113), qRgb(0, 0, 255));

        // Clear brings the placeholder back; the note stays as the picture left it.
        click(s->PicClearBtn);
        QVERIFY(s->Temppic.isNull());
        // Compares the whole well, so a trace of the last picture anywhere in it would show.
        QCOMPARE(well->grab().toImage(), empty);
        QCOMPARE(s->Label4->text(), QStringLiteral("Note: "));
        s->close();
    };
    newCloze();
    QVERIFY(!provider.steps);
}

void TestPlayerOptions::digitFieldsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two digits") << "42" << "42";
    QTest::newRow("a third digit is refused") << "123" << "12";
    QTest::newRow("letters and signs are refused") << "a-1.b" << "1";
    // An Arabic-Indic three, a full-width four and a plain 7. Both of the first two count as
    // digits in Unicode, so a test with QChar::isDigit() would let them in.
    QTest::newRow("digits of other scripts are refused") << "\u0663\uFF147" << "7";
}

void TestPlayerOptions::digitFieldsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    SheetProvider provider;
    provider.steps = [&](PlayerOptionsWindow *s) {
        // Both number fields follow the same rule. retype() empties the field first, so a start
        // value of 7 or 0 doesn't use up one of the two digits.
        for (QLineEdit *field : {s->NthEditField, s->DummyWordEditField}) {
            retype(field, typed);
            QCOMPARE(field->text(), kept);
        }
        s->close();
    };
    newCloze();
    QVERIFY(!provider.steps);
}

void TestPlayerOptions::colours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestPlayerOptions::colours()
{
    QFETCH(bool, dark);
    const QPalette original = QApplication::palette();
    if (dark) {
        QPalette p = original;
        // Just the window colour and its text are changed, and isDark() has to turn true from
        // these.
        p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        p.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        QApplication::setPalette(p);
    }
    QVERIFY(Appearance::isDark() == dark);
    SheetProvider provider;
    provider.steps = [&](PlayerOptionsWindow *s) {
        QEvent activate(QEvent::WindowActivate);
        // Sent by hand, so the colours are set for this palette without waiting for the window
        // manager to activate the sheet.
        QCoreApplication::sendEvent(s, &activate);
        QCOMPARE(s->palette().color(QPalette::Window), dark ? QColor(0x33, 0x31, 0x31) : QColor(0xEB, 0xEC, 0xEB));
        const QColor labels = dark ? WB().color() : BW().color();
        for (QLabel *l : {s->Label1, s->Label2, s->Label3, s->Label4})
            QCOMPARE(l->palette().color(QPalette::WindowText), labels);
        QCOMPARE(s->RoundRectangle1->fill(), dark ? RectBW().color() : RectWB().color());
        // Not recoloured: the samples and the extra-words label, the white fields.
        for (QLabel *l : {s->StaticText3, s->MissingWordLabel[1], s->MissingWordLabel[2], s->MissingWordLabel[3]})
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(s->MyClozeTA->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(s->NthEditField->palette().color(QPalette::Text), QColor(Qt::black));
        s->close();
    };
    newCloze();
    // Put back before the last check, which would leave the function on failure; cleanup() does
    // not restore the palette here.
    QApplication::setPalette(original);
    QVERIFY(!provider.steps);
}

QTEST_MAIN(TestPlayerOptions)
#include "tst_playeroptions.moc"
