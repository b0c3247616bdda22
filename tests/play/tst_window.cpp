// The main window around the game: layout and resizing, light and dark
// strips, the game clock, closing with the save question, dropped files and
// the splash timers. Timers are driven by calling their actions.
#include "playhelpers.h"

#include "app/resources.h"
#include "app/splashwnd.h"
#include "model/colours.h"
#include "platform/dialogs.h"
#include "play/headerlayout.h"
#include "play/striprect.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>

using namespace Globals;
using namespace Play;

namespace {
// Sets just the two roles a plain window background and label text use; the other roles keep the
// values of a default palette. Tests install it through QApplication::setPalette, and init() puts
// the style's standard palette back before the next row runs.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::WindowText, Qt::white);
    return p;
}

// Runs a callback on every event of one type that reaches an object.
class EventWatch : public QObject {
public:
    // The watch has no parent, so whoever creates it must delete it. Deleting it also ends the
    // filtering, because Qt drops an event filter when the filter object is destroyed.
    EventWatch(QObject *target, QEvent::Type type, std::function<void()> seen)
        : m_type(type), m_seen(std::move(seen))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // An event filter runs before the target handles the event, so the callback sees the state
        // from before the handling. Returning false passes the event on, and the target still
        // paints or reacts as usual.
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    // May hold references to a test's local variables, so the watch must be gone before those
    // variables are.
    std::function<void()> m_seen;
};

// These two pick one half of a group whatever the current appearance is, so a test can name the
// colour it expects even while the palette says otherwise, as activationFollowsAppearance does.
QColor light(const ColourGroup &g) { return ColourGroup::toColor(g.light()); }
QColor dark(const ColourGroup &g) { return ColourGroup::toColor(g.dark()); }
// A line edit draws its text with the Text role and a label with WindowText. The colour tests mix
// both kinds in one loop, so the role is chosen by the widget's class.
QColor textColour(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) ? w->palette().color(QPalette::Text)
                                        : w->palette().color(QPalette::WindowText);
}

QWidget *control(MainWindow *w, const QString &name)
{
    // The table is built anew on each call because the window is deleted and created again between
    // tests, and kept pointers would dangle. An unknown name gives a null pointer.
    const QHash<QString, QWidget *> all{
        {"Rectangle3", w->Rectangle3},
        {"AnswerLabel", w->AnswerLabel},
        {"StaticText5", w->StaticText5},
        {"IncorrectLabel", w->IncorrectLabel},
        {"DoneMessageLabel", w->DoneMessageLabel},
        {"WordsLeftLabel", w->WordsLeftLabel},
        {"ClozePassageEditField", w->ClozePassageEditField},
        {"WordListBox", w->WordListBox},
        {"HTMLViewerMain", w->HTMLViewerMain},
        {"Rectangle1", w->Rectangle1},
        {"StaticText1", w->StaticText1},
        {"FileNameEditField", w->FileNameEditField},
        {"StaticText3", w->StaticText3},
        {"TotalWordsEditField", w->TotalWordsEditField},
        {"Rectangle2", w->Rectangle2},
        {"StaticText2", w->StaticText2},
        {"RandomLabel", w->RandomLabel},
        {"DummyWordLabel", w->DummyWordLabel},
    };
    return all.value(name);
}

// The control's place in content coordinates.
QRect placeOf(MainWindow *w, QWidget *c)
{
    // mapTo adds up the offsets of all parents below the central widget, so nested controls
    // compare with the same coordinates as the others. For example, headerPlaces puts the first
    // counter at (47, 9), and with the strip's corner at (20, 10) it is expected here at (67, 19).
    return QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size());
}

void resizeContentTo(MainWindow *w, QSize content)
{
    // The window is larger than its content by whatever surrounds the central widget, so the
    // wanted change in content size is added to the window's present size. The wait is needed
    // because the layout may follow the resize only after events have run.
    w->resize(w->size() + content - w->centralWidget()->size());
    QTRY_COMPARE(w->centralWidget()->size(), content);
}
} // namespace

// Qt Test runs the private slots in the order they are declared here and calls a test once for
// each row of its _data partner, with init() before every row. The window, the game state and the
// palette are shared by the whole process, so a test has to set up what it depends on.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void timersAtCreation();
    void layout_data();
    void layout();
    void sizeLimits();
    void headerPlaces_data();
    void headerPlaces();
    void countersShowFiveDigits_data();
    void countersShowFiveDigits();
    void wordListRowsFitTheirFont_data();
    void wordListRowsFitTheirFont();
    void shortenedListFollowsResize();
    void passageSelectionOnlyWithFocus_data();
    void passageSelectionOnlyWithFocus();
    void coloursAtOpen_data();
    void coloursAtOpen();
    void activationFollowsAppearance();
    void clockTick_data();
    void clockTick();
    void clockCommand();
    void clockNeedsPassage();
    void resetRestartsRunningClock();
    void closeQuestion_data();
    void closeQuestion();
    void playMarksGameChanged_data();
    void playMarksGameChanged();
    void drop_data();
    void drop();
    void soundsReadyOnceShown();
    void splashShownModallyAndClosed();
    void hideSplashCreatesNone();

private:
    // Tests queue answers here before acting and afterwards read which messages and dialogs were
    // asked for. It is replaced in init(), so both the queue and the records belong to one row.
    Dialogs::ScriptedProvider *dialogs = nullptr;
};

// Clears what one row could leave to the next. The palette matters to every colour check, and a
// leftover ClozeModified would make closing or importing ask a question no answer was queued for.
// On the first run dialogs is null, and deleting null does nothing.
void TestWindow::init()
{
    delete dialogs;
    dialogs = new Dialogs::ScriptedProvider;
    QApplication::setPalette(QApplication::style()->standardPalette());
    App::ClozeModified = false;
    App::ClozeFile.clear();
}

void TestWindow::cleanupTestCase()
{
    // exists() is asked first because instance() creates a window when there is none. The window
    // goes before the provider, so the provider is still there while the window is being
    // destroyed.
    if (MainWindow::exists())
        delete MainWindow::instance();
    delete dialogs;
    dialogs = nullptr;
}

void TestWindow::timersAtCreation()
{
    // A window left by an earlier test may have had its timers started or stopped, so the check
    // needs one straight from its constructor.
    if (MainWindow::exists())
        delete MainWindow::instance();
    MainWindow *w = MainWindow::instance();
    // Of the four timers the clock alone repeats; the others fire once per start.
    QVERIFY(w->Timer1->isActive() && !w->Timer1->isSingleShot());
    QCOMPARE(w->Timer1->interval(), 1000);
    QVERIFY(w->TimerHideSplash->isActive() && w->TimerHideSplash->isSingleShot());
    QCOMPARE(w->TimerHideSplash->interval(), 8000);
    QVERIFY(w->TimerShowtoolbar->isActive() && w->TimerShowtoolbar->isSingleShot());
    QCOMPARE(w->TimerShowtoolbar->interval(), 50);
    // This one is set up but not running after construction, unlike the other three.
    QVERIFY(!w->TimerShowSplash->isActive() && w->TimerShowSplash->isSingleShot());
    QCOMPARE(w->TimerShowSplash->interval(), 1000);
    QVERIFY(w->StartupFinished);
    QVERIFY(w->acceptDrops());
    delete w;
}

void TestWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    // The letters name the content edges a control keeps its distance to: left, top, right and
    // bottom. The design rectangles are in content coordinates for a content size of 1600 x 1052.
    QTest::addColumn<QString>("locks");
    QTest::newRow("header strip") << "Rectangle3" << QRect(20, 10, 1313, 43) << "LTR";
    QTest::newRow("message line") << "AnswerLabel" << QRect(592, 19, 552, 24) << "LTR";
    QTest::newRow("incorrect text") << "StaticText5" << QRect(383, 19, 207, 24) << "LT";
    QTest::newRow("incorrect count") << "IncorrectLabel" << QRect(334, 19, 40, 24) << "LT";
    QTest::newRow("words left text") << "DoneMessageLabel" << QRect(116, 19, 193, 24) << "LT";
    QTest::newRow("words left count") << "WordsLeftLabel" << QRect(67, 19, 40, 24) << "LT";
    QTest::newRow("passage") << "ClozePassageEditField" << QRect(20, 59, 1313, 972) << "LTRB";
    QTest::newRow("word list") << "WordListBox" << QRect(1350, 10, 230, 1022) << "TRB";
    // The panel lies over the lower end of the word list: the list runs from y 10 to 1032 and the
    // panel starts at 666. Look-up mode therefore shortens the list to 656, as
    // shortenedListFollowsResize checks.
    QTest::newRow("look-up panel") << "HTMLViewerMain" << QRect(1350, 666, 230, 365) << "RB";
    // The strip sticks out one pixel on the left, right and bottom: it starts at -1, is 1602 wide
    // over 1600 of content, and ends at 1031 + 22 = 1053 over 1052.
    QTest::newRow("status strip") << "Rectangle1" << QRect(-1, 1031, 1602, 22) << "LRB";
    QTest::newRow("file name text") << "StaticText1" << QRect(9, 1033, 167, 16) << "LB";
    QTest::newRow("file name") << "FileNameEditField" << QRect(180, 1033, 211, 16) << "LB";
    QTest::newRow("total text") << "StaticText3" << QRect(353, 1033, 152, 16) << "LB";
    QTest::newRow("total") << "TotalWordsEditField" << QRect(509, 1033, 45, 16) << "LB";
    QTest::newRow("dark square") << "Rectangle2" << QRect(1580, 1032, 20, 20) << "RB";
    QTest::newRow("extra text") << "StaticText2" << QRect(548, 1033, 137, 16) << "LB";
    // No edge locked: it stays in its place on the status strip.
    QTest::newRow("order label") << "RandomLabel" << QRect(761, 1033, 194, 16) << "B";
    QTest::newRow("extra count") << "DummyWordLabel" << QRect(688, 1033, 45, 16) << "LB";
}

void TestWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QString, locks);
    MainWindow *w = freshWindow();
    // Counters in a font that shows five digits within the designed width.
    for (QLabel *counter : {w->WordsLeftLabel, w->IncorrectLabel}) {
        // A counter too narrow for its font is widened and pushes the labels after it to the
        // right, as headerPlaces shows. The designed x values would then no longer hold on a
        // system with a wide default font.
        QFont small = counter->font();
        small.setPixelSize(10);
        counter->setFont(small);
    }
    resizeContentTo(w, QSize(1600, 1052));
    QWidget *c = control(w, name);
    QVERIFY(c);
    QCOMPARE(placeOf(w, c), design);

    // The two amounts differ, so mixing up width and height would show. The enlarged content, 1830
    // x 1149, stays below the 2048 limit that sizeLimits checks.
    const int dw = 230, dh = 97;
    resizeContentTo(w, QSize(1600 + dw, 1052 + dh));
    const bool l = locks.contains('L'), t = locks.contains('T'), r = locks.contains('R'),
               b = locks.contains('B');
    QRect expected = design;
    // A control locked to the far edge alone moves; one locked to both edges of an axis grows
    // instead. The word list (TRB) goes from x 1350 to 1580 with its width still 230, and its
    // height from 1022 to 1119. The passage (LTRB) stays at (20, 59) and becomes 1543 x 1069.
    expected.translate(r && !l ? dw : 0, b && !t ? dh : 0);
    expected.setWidth(design.width() + (l && r ? dw : 0));
    expected.setHeight(design.height() + (t && b ? dh : 0));
    QCOMPARE(placeOf(w, c), expected);
    // Despite its name this holds a height, from the top of the word list to the top of the status
    // strip: 1031 - 10 = 1021 at the design size and 1118 here. It has to be updated on every
    // resize because the list's full height is restored from it.
    QCOMPARE(w->WordListBoxBottom, w->Rectangle1->y() - w->WordListBox->y());

    // Back to the design size: every control where it started.
    resizeContentTo(w, QSize(1600, 1052));
    QCOMPARE(placeOf(w, c), design);
}

void TestWindow::sizeLimits()
{
    MainWindow *w = freshWindow();
    // The sizes asked for are far outside the limits and apply to the whole window, while the
    // limits are checked on the content. The checks are therefore bounds and not exact sizes.
    w->resize(400, 300);
    QTRY_VERIFY(w->centralWidget()->width() >= 1300 && w->centralWidget()->height() >= 600);
    w->resize(4000, 4000);
    QTRY_VERIFY(w->centralWidget()->width() <= 2048 && w->centralWidget()->height() <= 2048);
}

void TestWindow::headerPlaces_data()
{
    // The counter column is the width the digits need, and strip is the width of the header strip:
    // 1313 at the design size, 1543 when the content is 230 wider.
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("shift"); // of the labels after the first counter
    QTest::newRow("designed width") << 40 << 1313 << 0;
    // The designed 40 is a minimum: a counter needing 30 still gets 40, so nothing moves. One
    // needing 56 is 16 over, and that is the shift.
    QTest::newRow("narrower is designed") << 30 << 1313 << 0;
    QTest::newRow("wider") << 56 << 1313 << 16;
    QTest::newRow("wider in a wider strip") << 56 << 1543 << 16;
}

void TestWindow::headerPlaces()
{
    QFETCH(int, counter);
    QFETCH(int, strip);
    QFETCH(int, shift);
    const HeaderLayout::Places p = HeaderLayout::place(counter, strip);
    // Both counters get the same width, so labels after the first move by one shift and labels
    // after the second by two. With a counter of 56, the done message starts at 96 + 16 = 112 and
    // the incorrect text at 363 + 32 = 395.
    QCOMPARE(p.wordsLeft, QRect(47, 9, 40 + shift, 24));
    QCOMPARE(p.doneMessage, QRect(96 + shift, 9, 193, 24));
    QCOMPARE(p.incorrect, QRect(314 + shift, 9, 40 + shift, 24));
    QCOMPARE(p.incorrectText, QRect(363 + 2 * shift, 9, 207, 24));
    // The message line keeps its right end, 189 from the strip's.
    QCOMPARE(p.answer.x(), 572 + 2 * shift);
    // The message line pays for the wider counters. In a strip of 1313 it normally runs from 572
    // to 1124, which is 552 wide; with a shift of 16 it starts at 604 and is 520 wide.
    QCOMPARE(p.answer.x() + p.answer.width(), strip - 189);
}

void TestWindow::countersShowFiveDigits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels"); // 0: the font the window gives it
    QTest::newRow("words left") << "WordsLeftLabel" << 0;
    QTest::newRow("incorrect") << "IncorrectLabel" << 0;
    QTest::newRow("total words") << "TotalWordsEditField" << 0;
    QTest::newRow("extra words") << "DummyWordLabel" << 0;
    QTest::newRow("words left, larger font") << "WordsLeftLabel" << 26;
    QTest::newRow("incorrect, larger font") << "IncorrectLabel" << 26;
    QTest::newRow("total words, larger font") << "TotalWordsEditField" << 18;
    QTest::newRow("extra words, larger font") << "DummyWordLabel" << 18;
}

void TestWindow::countersShowFiveDigits()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    MainWindow *w = freshWindow();
    resizeContentTo(w, QSize(1600, 1052));
    // Taken before the font changes, so the right end can be compared across the change.
    const QRect answerBefore = placeOf(w, w->AnswerLabel);
    QWidget *c = control(w, name);
    if (pixels > 0) {
        QFont f = c->font();
        f.setPixelSize(pixels);
        // Nothing is called after this to lay the header out again: the window has to notice the
        // font change of its counter by itself.
        c->setFont(f);
    }
    const QFontMetrics fm = c->fontMetrics();
    // The contents rectangle leaves out frame and margins, so this is the width the digits really
    // have.
    int room = c->contentsRect().width();
    if (qobject_cast<QLineEdit *>(c))
        room -= 4; // the line edit's own margins
    // Digits may differ in width in a proportional font, so several five-digit numbers are
    // measured and not just the largest.
    for (const QString &number : {QStringLiteral("65535"), QStringLiteral("88888"), QStringLiteral("40960")})
        QVERIFY2(fm.horizontalAdvance(number) <= room, qPrintable(number));
    // The header's labels stay apart, and the message line keeps its right end.
    const QList<QWidget *> row{w->WordsLeftLabel, w->DoneMessageLabel, w->IncorrectLabel,
                               w->StaticText5, w->AnswerLabel};
    // QRect::right() is the last column inside the rectangle, so labels that touch pass and labels
    // that share a column fail. geometry() is relative to the parent, which is enough for
    // comparing neighbours in one row.
    for (int i = 1; i < row.size(); ++i)
        QVERIFY(row[i - 1]->geometry().right() < row[i]->geometry().left());
    QCOMPARE(placeOf(w, w->AnswerLabel).right(), answerBefore.right());
    // The done message is moved but not widened when a counter grows, so its text still has to
    // fit.
    QVERIFY(w->DoneMessageLabel->fontMetrics().horizontalAdvance(w->DoneMessageLabel->text())
            <= w->DoneMessageLabel->width());
}

void TestWindow::wordListRowsFitTheirFont_data()
{
    QTest::addColumn<int>("pixels");
    // True where rows must stay at exactly 24; for the larger fonts it is enough that they have
    // grown to fit.
    QTest::addColumn<bool>("designed"); // the designed 24 is enough
    QTest::newRow("system font") << 0 << true;
    QTest::newRow("14 px") << 14 << true;
    QTest::newRow("18 px") << 18 << false;
    QTest::newRow("24 px (18 points)") << 24 << false;
    QTest::newRow("36 px") << 36 << false;
}

void TestWindow::wordListRowsFitTheirFont()
{
    QFETCH(int, pixels);
    QFETCH(bool, designed);
    // The numbers choose the words that become blanks, counted from 1: closeQuestion expects {2}
    // in "A cat ran." to show as "A {1}", a line and "ran." Here all four words are blanks, which
    // gives the list several rows to measure.
    MainWindow *w = windowWithPassage(QStringLiteral("Quiet rivers bring gladness."), {1, 2, 3, 4});
    QTableWidget *list = w->WordListBox;
    if (pixels > 0) {
        QFont f = list->font();
        f.setPixelSize(pixels);
        list->setFont(f);
    }
    for (int r = 0; r < list->rowCount(); ++r) {
        // At least what the list's own style asks for the row's words.
        QVERIFY2(list->rowHeight(r) >= list->sizeHintForIndex(list->model()->index(r, 0)).height(),
                 qPrintable(QStringLiteral("%1 < %2").arg(list->rowHeight(r)).arg(list->sizeHintForIndex(list->model()->index(r, 0)).height())));
        QVERIFY(list->rowHeight(r) >= list->fontMetrics().height());
    }
    // Without this, rows that are needlessly tall would pass the two checks above.
    if (designed)
        QCOMPARE(list->rowHeight(0), 24);
}

void TestWindow::passageSelectionOnlyWithFocus_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestWindow::passageSelectionOnlyWithFocus()
{
    QFETCH(bool, isDark);
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran past the mill."), {2});
    // A widget has keyboard focus only while its window is active, so the focus waits below would
    // time out without this step.
    QApplication::setActiveWindow(w);
    QTRY_VERIFY(w->isActiveWindow());
    if (isDark)
        QApplication::setPalette(darkPalette());
    QTextEdit *e = w->ClozePassageEditField;
    // Focus may arrive only after events have been processed, so the helper waits for it and
    // returns false on timeout, which lets QVERIFY report it.
    auto focus = [](QWidget *c) {
        c->setFocus();
        return QTest::qWaitFor([c] { return c->hasFocus(); });
    };
    // Compares what is really drawn. Grabbing the viewport takes in the text area without the
    // edit's frame, so a focus frame around the edit cannot make two images differ.
    auto look = [e] { return e->viewport()->grab().toImage(); };

    QVERIFY(focus(w->WordListBox));
    // The reference image: the list has the focus and no blank is picked. It is taken after the
    // palette change, since the dark colours would otherwise count as a difference.
    const QImage plain = look();
    // No caret in the read-only passage.
    QVERIFY(focus(e));
    QCOMPARE(look(), plain);

    // A picked blank shows selected while the passage has the focus...
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    QVERIFY(w->WordToMatch);
    QVERIFY(e->hasFocus());
    QVERIFY(look() != plain);
    // ...and not while the word list has it; the pick stays.
    QVERIFY(focus(w->WordListBox));
    QCOMPARE(look(), plain);
    QVERIFY(w->WordToMatch);
    // The selection must be hidden by the way it is drawn, not by clearing it: the image equals
    // the plain one while the cursor still has its selection and the picked word is kept for the
    // next click in the list.
    QVERIFY(e->textCursor().hasSelection());
}

void TestWindow::shortenedListFollowsResize()
{
    // Look-up mode shows the panel and ends the list where the panel begins;
    // resizing keeps both, and the full height comes back from WordListBoxBottom.
    MainWindow *w = freshWindow();
    resizeContentTo(w, QSize(1600, 1052));
    w->HTMLViewerMain->show();
    // Puts the window into the look-up arrangement by hand. The list starts at 10 and the panel at
    // 666, so the height is 656.
    w->WordListBox->resize(w->WordListBox->width(), w->HTMLViewerMain->y() - w->WordListBox->y());
    QCOMPARE(w->WordListBox->height(), 656);
    // Both directions grow by 100. The panel moves from 666 to 766 and the list must end there,
    // while the stored full height becomes 1131 - 10 = 1121 although the list is shorter at this
    // moment.
    resizeContentTo(w, QSize(1700, 1152));
    QCOMPARE(w->WordListBox->y() + w->WordListBox->height(), w->HTMLViewerMain->y());
    QCOMPARE(w->HTMLViewerMain->y(), 766);
    QCOMPARE(w->WordListBoxBottom, 1121);
    w->HTMLViewerMain->hide();
    // Restores the full height from the stored value, which is right only if the resize updated it
    // while the list was shortened.
    w->WordListBox->resize(w->WordListBox->width(), w->WordListBoxBottom);
    QCOMPARE(placeOf(w, w->WordListBox), QRect(1450, 10, 230, 1121));
}

void TestWindow::coloursAtOpen_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestWindow::coloursAtOpen()
{
    QFETCH(bool, isDark);
    // The palette has to be in place before the window is created, because this test is about the
    // colours the constructor picks. That is also why an existing window is deleted first.
    if (isDark)
        QApplication::setPalette(darkPalette());
    if (MainWindow::exists())
        delete MainWindow::instance();
    MainWindow *w = MainWindow::instance();
    // The appearance decides both the group and the half of it: the dark half of RectBW, or the
    // light half of RectWB. The text colours below follow the same pattern with WB and BW.
    const QColor strip = isDark ? dark(RectBW()) : light(RectWB());
    QCOMPARE(w->Rectangle3->fillColor(), strip);
    QCOMPARE(w->Rectangle1->fillColor(), strip);
    QCOMPARE(w->Rectangle2->fillColor(), QColor(0x09, 0x09, 0x09));
    const QColor text = isDark ? dark(WB()) : light(BW());
    // The casts give all entries one pointer type, which the compiler needs to deduce the list's
    // type in this loop.
    for (QWidget *c : {(QWidget *)w->AnswerLabel, (QWidget *)w->StaticText1,
                       (QWidget *)w->FileNameEditField, (QWidget *)w->StaticText3,
                       (QWidget *)w->TotalWordsEditField, (QWidget *)w->StaticText2,
                       (QWidget *)w->RandomLabel, (QWidget *)w->DummyWordLabel})
        QCOMPARE(textColour(c), text);
    // Four header labels take BW in either appearance when they open.
    const QColor bw = isDark ? dark(BW()) : light(BW());
    for (QWidget *c : {(QWidget *)w->StaticText5, (QWidget *)w->IncorrectLabel,
                       (QWidget *)w->DoneMessageLabel, (QWidget *)w->WordsLeftLabel})
        QCOMPARE(textColour(c), bw);
    delete w;
}

void TestWindow::activationFollowsAppearance()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran."), {2});
    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    clickWord(w, QStringLiteral("cat"));
    // A right word gives the message line a colour of its own. The activation below replaces that
    // colour but must leave the message text as it is.
    QCOMPARE(textColour(w->AnswerLabel), QColor(0x1E4C85));

    // The system turns dark: nothing changes until the window is activated again.
    QApplication::setPalette(darkPalette());
    QCOMPARE(w->Rectangle1->fillColor(), light(RectWB()));
    // A second window takes the activation away, so that giving it back makes the game window go
    // through a real change of activation, where it picks up the new palette.
    auto *other = new QWidget;
    other->show();
    QApplication::setActiveWindow(other);
    QApplication::setActiveWindow(w);
    QTRY_COMPARE(w->Rectangle1->fillColor(), dark(RectBW()));
    QCOMPARE(w->Rectangle3->fillColor(), dark(RectBW()));
    for (QWidget *c : {(QWidget *)w->AnswerLabel, (QWidget *)w->DoneMessageLabel,
                       (QWidget *)w->IncorrectLabel, (QWidget *)w->StaticText5,
                       (QWidget *)w->WordsLeftLabel, (QWidget *)w->StaticText1,
                       (QWidget *)w->StaticText3, (QWidget *)w->FileNameEditField,
                       (QWidget *)w->DummyWordLabel, (QWidget *)w->StaticText2,
                       (QWidget *)w->TotalWordsEditField})
        QCOMPARE(textColour(c), dark(WB()));
    // The order label is the one label activation leaves alone: it keeps the light appearance's
    // colour even though the palette is dark.
    QCOMPARE(textColour(w->RandomLabel), light(BW()));
    QCOMPARE(w->Rectangle2->fillColor(), QColor(0x09, 0x09, 0x09));
    QCOMPARE(w->AnswerLabel->text(), QStringLiteral("Correct word placement!"));
    delete other;
}

void TestWindow::clockTick_data()
{
    QTest::addColumn<bool>("running");
    // The count before the tick. A running clock adds one first and then shows the result, so 59
    // becomes 60 and reads 1:00.
    QTest::addColumn<qint64>("before");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("time");
    QTest::newRow("5 s") << true << qint64(4) << "Vantoli Player - 0:05" << "0:05";
    QTest::newRow("59 s") << true << qint64(58) << "Vantoli Player - 0:59" << "0:59";
    QTest::newRow("60 s") << true << qint64(59) << "Vantoli Player - 1:00" << "1:00";
    QTest::newRow("65 s") << true << qint64(64) << "Vantoli Player - 1:05" << "1:05";
    QTest::newRow("3599 s") << true << qint64(3598) << "Vantoli Player - 59:59" << "59:59";
    // Minutes are not turned into hours: 3600 seconds read 60:00 and 6000 read 100:00.
    QTest::newRow("3600 s") << true << qint64(3599) << "Vantoli Player - 60:00" << "60:00";
    QTest::newRow("6000 s") << true << qint64(5999) << "Vantoli Player - 100:00" << "100:00";
    QTest::newRow("stopped at 0") << false << qint64(0) << "Vantoli Player - Timer Off"
                                  << "No Time Available";
    // A stopped clock does not count. Its title depends on the time it holds: at 0 it says the
    // timer is off, with any other time it is the plain program title and the time text is empty.
    QTest::newRow("stopped with a time") << false << qint64(30) << "Vantoli Player V3.0" << "";
}

void TestWindow::clockTick()
{
    QFETCH(bool, running);
    QFETCH(qint64, before);
    QFETCH(QString, title);
    QFETCH(QString, time);
    // The reset and the new window come before the clock values are set, so that neither can
    // overwrite them. The action is then called directly, and the real one-second timer has no
    // chance to fire in between.
    ResetAllForTesting();
    MainWindow *w = freshWindow();
    starttimer = running;
    ptime = before;
    w->Timer1_Action();
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(gtime, time);
    QCOMPARE(ptime, running ? before + 1 : before);
}

void TestWindow::clockCommand()
{
    // Words 2 and 5 are "cat" and "dog", so two blanks are open at the start.
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran, a dog sat."), {2, 5});
    QAction *button = w->Toolbar11->TBTimer;

    w->TimerCommand(); // start
    QVERIFY(starttimer);
    // Starting counts the first second at once, so the next tick shows 0:02 and not 0:01.
    QCOMPARE(ptime, 1);
    QCOMPARE(button->text(), QStringLiteral("Clock On"));
    w->Timer1_Action();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vantoli Player - 0:02"));

    QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
    clickWord(w, QStringLiteral("cat"));
    // Kept to show that a cancelled stop leaves the placed word where it is.
    const QString played1 = shown(w);

    dialogs->messageAnswers << Dialogs::Button::Cancel; // stop? no
    w->TimerCommand();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages.last().text, QStringLiteral("Cloze Alert"));
    QCOMPARE(dialogs->messages.last().informative, App::kMsgTimerAlert());
    QVERIFY(dialogs->messages.last().buttons.contains(Dialogs::Button::Cancel));
    QVERIFY(starttimer);
    // The tick above brought the count to 2. The cancelled command takes it to 3, so asking the
    // question does not stop the clock, and the command adds a second here just as it did at the
    // start.
    QCOMPARE(ptime, 3);
    QCOMPARE(button->text(), QStringLiteral("Clock On"));
    QCOMPARE(shown(w), played1);

    // Accepting does more than stop the clock: the count returns to 0, the filled blank opens
    // again and both words are left to place.
    dialogs->messageAnswers << Dialogs::Button::OK; // stop and reset
    w->TimerCommand();
    QVERIFY(!starttimer);
    QCOMPARE(ptime, 0);
    QCOMPARE(button->text(), QStringLiteral("Clock Off"));
    QVERIFY(shown(w).contains(QStringLiteral("{1}")));
    QCOMPARE(WordsToGoCount, 2);
    w->Timer1_Action();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vantoli Player - Timer Off"));
}

// With no passage loaded the command shows one alert and leaves the clock, its count and the
// button as they were. No answer needs to be queued for that alert.
void TestWindow::clockNeedsPassage()
{
    ResetAllForTesting();
    MainWindow *w = freshWindow();
    w->TimerCommand();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages.first().text, QStringLiteral("Cloze Alert"));
    QCOMPARE(dialogs->messages.first().informative, QStringLiteral("You need to load a Cloze first."));
    QVERIFY(!starttimer);
    QCOMPARE(ptime, 0);
    QCOMPARE(w->Toolbar11->TBTimer->text(), QStringLiteral("Clock Off"));
}

void TestWindow::resetRestartsRunningClock()
{
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran."), {2});
    w->TimerCommand();
    // A value far from zero, so that a clock which merely went on would show 1:41. The expected
    // 0:01 proves that the reset set the count to 0 and kept the clock running.
    ptime = 100;
    w->ResetWords();
    QVERIFY(starttimer);
    w->Timer1_Action();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vantoli Player - 0:01"));
}

void TestWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("file");
    // None stands for a row where no question is expected, and then no answer is queued.
    QTest::addColumn<int>("answer"); // Dialogs::Button
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("closes");
    QTest::newRow("unchanged") << false << "/tmp/story.vtp" << int(Dialogs::Button::None) << ""
                               << true;
    QTest::newRow("changed, Cancel") << true << "" << int(Dialogs::Button::Cancel)
                                     << "Save Cloze Passage?" << false;
    QTest::newRow("changed, No") << true << "" << int(Dialogs::Button::No)
                                 << "Save Cloze Passage?" << true;
    // The question shows the file's name without its folder.
    QTest::newRow("named file, No") << true << "/tmp/texts/story.vtp" << int(Dialogs::Button::No)
                                    << "Save file story.vtp first?" << true;
    // Yes, and the save dialog is cancelled: the game is kept, the window stays.
    QTest::newRow("changed, Yes, save cancelled")
        << true << "" << int(Dialogs::Button::Yes) << "Save Cloze Passage?" << false;
}

void TestWindow::closeQuestion()
{
    QFETCH(bool, modified);
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, closes);
    MainWindow *w = windowWithPassage(QStringLiteral("A cat ran."), {2});
    App::ClozeModified = modified;
    App::ClozeFile = file;
    if (answer != int(Dialogs::Button::None))
        dialogs->messageAnswers << Dialogs::Button(answer);
    // close() returns whether the window accepted the request, so Cancel and an abandoned save
    // both give false.
    QCOMPARE(w->close(), closes);
    if (question.isEmpty()) {
        QVERIFY(dialogs->messages.isEmpty());
    } else {
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.first().icon, Dialogs::Icon::Question);
        QCOMPARE(dialogs->messages.first().text, question);
        QCOMPARE(dialogs->messages.first().buttons,
                 (QList<Dialogs::Button>{Dialogs::Button::Yes, Dialogs::Button::No,
                                         Dialogs::Button::Cancel}));
    }
    QCOMPARE(quits, closes ? 1 : 0);
    // Neither leaving without saving nor an abandoned save may clear the mark. If the window stays
    // open, the next attempt to close has to ask again.
    QCOMPARE(App::ClozeModified, modified);
    // Runs deletions that were put off with deleteLater(), which otherwise wait for the event
    // loop. Without it a closed window could still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(MainWindow::exists(), !closes);
    // The window may be used here only if it stayed open; after a successful close w points to a
    // deleted object.
    if (!closes)
        QCOMPARE(shown(w), QStringLiteral("A {1}________________ ran."));
}

void TestWindow::playMarksGameChanged_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("changed");
    QTest::newRow("right word") << "right" << true;
    QTest::newRow("wrong word") << "wrong" << true;
    QTest::newRow("toolbar reset") << "toolbar reset" << true;
    QTest::newRow("menu reset") << "menu reset" << true;
    QTest::newRow("list click with no blank picked") << "no pick" << false;
}

void TestWindow::playMarksGameChanged()
{
    QFETCH(QString, action);
    QFETCH(bool, changed);
    // As after opening a saved game or a passage file: nothing changed yet.
    MainWindow *w = windowWithPassage(QStringLiteral("A cat and a dog ran."), {2, 5});
    // The name is set so that the questions below mention animals.vtp. ClozeModified is still
    // false from init().
    App::ClozeFile = QStringLiteral("/tmp/animals.vtp");
    if (action == QLatin1String("right") || action == QLatin1String("wrong")) {
        QVERIFY(pressOn(w, int(shown(w).indexOf(QStringLiteral("{1}")) + 1)));
        clickWord(w, action == QLatin1String("right") ? QStringLiteral("cat") : QStringLiteral("dog"));
    } else if (action == QLatin1String("toolbar reset")) {
        w->Toolbar11->TBReset->setEnabled(true);
        w->Toolbar11_Action(w->Toolbar11, w->Toolbar11->TBReset);
    } else if (action == QLatin1String("menu reset")) {
        App::ClozeResetAnswers_Action();
    } else {
        clickWord(w, QStringLiteral("cat"));
    }
    // A wrong word and a reset count as changes just like a right word. A click in the list with
    // no blank picked does nothing to the game and must not lead to a save question.
    QCOMPARE(App::ClozeModified, changed);

    // Import asks first, and so does closing; Cancel keeps the game.
    dialogs->messageAnswers << Dialogs::Button::Cancel << Dialogs::Button::Cancel;
    App::OpenClozeFile();
    // In the unchanged row no question comes up: the import goes straight to the file dialog and
    // the window then closes. The two queued answers stay unused and go away with the provider in
    // init().
    const bool closed = w->close();
    QCOMPARE(closed, !changed);
    if (changed) {
        QCOMPARE(dialogs->messages.size(), 2);
        for (const Dialogs::Message &m : dialogs->messages)
            QCOMPARE(m.text, QStringLiteral("Save file animals.vtp first?"));
        QVERIFY(dialogs->files.isEmpty());
    } else {
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(dialogs->files.size(), 1); // straight to the open dialog
    }
    // The unchanged row has closed its window, so its delayed deletion is finished here and cannot
    // reach into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindow::drop_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("accepted");
    // Empty where nothing may be opened.
    QTest::addColumn<QString>("opened");
    // The space in the name checks that the path survives being turned into a URL and back.
    QTest::newRow("game") << QStringList{"/tmp/a game.vtg"} << true << "/tmp/a game.vtg";
    QTest::newRow("passage") << QStringList{"/tmp/p.vtptext"} << true << "/tmp/p.vtptext";
    QTest::newRow("two files, first used")
        << QStringList{"/tmp/b.vtg", "/tmp/c.vtp"} << true << "/tmp/b.vtg";
    // The first file of a kind the game knows is taken, not simply the first in the list.
    QTest::newRow("text file first") << QStringList{"/tmp/notes.txt", "/tmp/c.vtp"} << true
                                     << "/tmp/c.vtp";
    QTest::newRow("only a picture") << QStringList{"/tmp/x.png"} << false << "";
    QTest::newRow("no file") << QStringList{} << false << "";
}

void TestWindow::drop()
{
    QFETCH(QStringList, files);
    QFETCH(bool, accepted);
    QFETCH(QString, opened);
    MainWindow *w = freshWindow();
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls << QUrl::fromLocalFile(f);
    // The row without files carries plain text, which the passage field must not take as a drop of
    // its own.
    if (urls.isEmpty())
        mime.setText(QStringLiteral("just text"));
    else
        mime.setUrls(urls);
    // Dropped where a user drops it: on the passage.
    const QPoint pos = w->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // A text edit receives drags on its viewport, so events sent there test that the passage
    // passes them on to the window's handling. sendEvent delivers at once, and the result can be
    // read on the next line.
    QApplication::sendEvent(w->ClozePassageEditField->viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Sent even when the drag was refused, so the drop has to turn down unknown files by itself
    // and not rely on the earlier refusal.
    QDropEvent dropEvent(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->ClozePassageEditField->viewport(), &dropEvent);
    QCOMPARE(Play::opened, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void TestWindow::soundsReadyOnceShown()
{
    if (MainWindow::exists())
        delete MainWindow::instance();
    Resources::setFolderForTesting(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files"));
    // Sounds that an earlier test had already prepared would make the checks below meaningless, so
    // they are loaded afresh from the source folder.
    Resources::resetForTesting();
    // The player is shared by all windows and tests, so the present one is kept and put back at
    // the end.
    const auto fake = MainWindow::SoundPlayer;
    MainWindow::SoundPlayer = nullptr;
    const QList<Sound *> sounds{Resources::CorrectSnd(), Resources::wrongnd(), Resources::Clapping()};
    QVERIFY(!sounds.contains(nullptr));

    // Not before the window is painted (start-up is not held up), but then
    // without anyone clicking.
    MainWindow *w = MainWindow::instance();
    // Starts as true, the failing value, so the check can pass only if the first paint was really
    // seen with the sound still unprepared.
    bool preparedAtFirstPaint = true;
    bool painted = false;
    auto *watch = new EventWatch(w, QEvent::Paint, [&] {
        // Only the first paint counts. Later ones may well come after the sounds are ready and
        // must not change the recorded value.
        if (!painted)
            preparedAtFirstPaint = sounds[0]->isPrepared();
        painted = true;
    });
    QVERIFY(!sounds[0]->isPrepared());
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(painted, 30000);
    QVERIFY(!preparedAtFirstPaint);
    for (Sound *s : sounds)
        QTRY_VERIFY_WITH_TIMEOUT(s->isPrepared(), 30000);
    // The callback refers to local variables and to a filter on the window, so the watch goes
    // before either of them does.
    delete watch;

    delete w;
    MainWindow::SoundPlayer = fake;
    Resources::resetForTesting();
    Resources::setFolderForTesting(QString());
}

void TestWindow::splashShownModallyAndClosed()
{
    MainWindow *w = freshWindow();
    bool modalWithin = false;
    // Runs in place of the dialog's own event loop, and its return value becomes the result of
    // exec. The dialog can be inspected only here, because it is closed and deleted afterwards.
    dialogs->execAnswers << [&](QDialog *d) {
        modalWithin = qobject_cast<SplashWnd *>(d) && d->parentWidget() == w &&
                      d->windowModality() != Qt::NonModal;
        // The hide timer fires while the splash is up.
        d->show();
        // Called directly while the splash is visible, which is how the real timer would meet it:
        // inside the modal dialog.
        w->TimerHideSplash_Action();
        return int(QDialog::Rejected);
    };
    // Zero cannot be the right value, so the check below proves that showing the splash worked it
    // out again.
    w->WordListBoxBottom = 0;
    w->TimerShowSplash_Action();
    QVERIFY(modalWithin);
    QCOMPARE(dialogs->execTitles.size(), 1);
    QCOMPARE(w->WordListBoxBottom, w->WordListBox->y() + w->WordListBox->height() - 10);
    QVERIFY(w->TimerShowtoolbar->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!SplashWnd::exists());
}

void TestWindow::hideSplashCreatesNone()
{
    MainWindow *w = freshWindow();
    // exists() only looks, so this check does not create the splash whose absence it tests.
    QVERIFY(!SplashWnd::exists());
    // The hide timer also runs when no splash was shown. Its action has to look for an existing
    // splash and must not fetch one in a way that creates it.
    w->TimerHideSplash_Action();
    QVERIFY(!SplashWnd::exists());
    QVERIFY(w->TimerShowtoolbar->isActive());
    w->TimerShowtoolbar_Action(); // redraws; must not fail when nothing else happened
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots of the class.
// The moc file is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
