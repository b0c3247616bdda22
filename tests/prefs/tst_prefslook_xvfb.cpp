// On a real X display: pictures of the text-format sheet and of both tabs of
// the preferences window, light and dark, saved for looking at; every control
// inside its window, none over another, every text within its control.
#include "prefsfixture.h"
#include "support/looks.h"

#include "platform/popupmenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

using namespace PrefsFixture;

namespace {

using Looks::screenshotPath;
using Looks::setDark;

// The visible controls (direct children) of a window, the tab panel aside.
QList<QWidget *> controls(QWidget *window)
{
    // children() gives direct children, not grandchildren. The controls of both tabs are placed on
    // the window itself, so the hidden tab's controls drop out through isVisible(), and isWindow()
    // leaves out children that are windows of their own.
    QList<QWidget *> list;
    for (QObject *o : window->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->isVisible() && !w->isWindow() && !qobject_cast<QTabWidget *>(w))
            list << w;
    }
    return list;
}

// Whether the text needs more room than the control gives it.
bool clipped(QWidget *w, QString *why)
{
    const QFontMetrics fm(w->font());
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().isEmpty())
            return false;
        // A wrapping label has a fixed width and can run out of height, so heightForWidth() is set
        // against the height. A single line is measured across, and its height is tested
        // separately in the return below.
        const int need = l->wordWrap() ? l->heightForWidth(l->width()) : fm.horizontalAdvance(l->text());
        const int room = l->wordWrap() ? l->height() : l->width();
        *why = QStringLiteral("%1 needs %2, has %3").arg(l->objectName()).arg(need).arg(room);
        return need > room || (!l->wordWrap() && fm.height() > l->height());
    }
    if (qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w)) {
        const QSize need = w->sizeHint();
        *why = QStringLiteral("%1 needs %2 wide, has %3").arg(w->objectName()).arg(need.width()).arg(w->width());
        // A button's hint carries a minimum width of the style's own; its text is what must fit.
        auto *b = static_cast<QAbstractButton *>(w);
        // Eight pixels are added for the edges: a text 40 wide fits a control of 48 but not one of
        // 47.
        return fm.horizontalAdvance(b->text()) + 8 > w->width() || fm.height() > w->height();
    }
    if (auto *p = qobject_cast<PopupMenu *>(w)) {
        *why = QStringLiteral("%1: %2 high").arg(p->objectName()).arg(p->height());
        // For a popup menu the height of a text line is what counts.
        return fm.height() > p->height();
    }
    return false;
}

void checkLayout(QWidget *window)
{
    // A failing QVERIFY returns from this helper and not from its caller, so a test goes on after
    // a bad layout and still takes its later pictures.
    const QList<QWidget *> list = controls(window);
    // With no controls the loop would check nothing and pass.
    QVERIFY(!list.isEmpty());
    for (QWidget *w : list) {
        // geometry() is relative to the parent, here the window, so it can be compared with rect()
        // and with the siblings as it stands. Controls that merely touch do not intersect: one at
        // x 0 and 10 wide ends at 9, the next may start at 10.
        QVERIFY2(window->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QString why;
        QVERIFY2(!clipped(w, &why), qPrintable(why));
        for (QWidget *other : list) {
            if (other != w)
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(w->objectName() + QStringLiteral(" over ") + other->objectName()));
        }
    }
}

} // namespace

// Each data row, light then dark, runs one pass through the preferences window's two tabs and the
// text-format sheet. At every stop checkLayout() measures the visible controls, then the window is
// grabbed and saved. init() loads a file naming an installed voice, so the pictures show filled-in
// rows.
class TestPrefsLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pictures_data();
    void pictures();

private:
    std::unique_ptr<Home> home;
    std::unique_ptr<Dialogs::ScriptedProvider> dialogs;
};

void TestPrefsLook::initTestCase()
{
    MainWindow::SoundPlayer = [](const QString &) {};
}

void TestPrefsLook::init()
{
    SpeechSynthesizer::setVoicesForTesting(voices({"Aurora", "Bruno", "Celia", "a rather long voice name"}));
    resetSettings();
    home = std::make_unique<Home>();
    dialogs = std::make_unique<Dialogs::ScriptedProvider>();
    home->write("Celia\nDejaVu Serif\n24\nxx_XX/Celia2\nTrue\n");
    Preferences::InitPreferences();
}

void TestPrefsLook::cleanup()
{
    closeWindows();
    dialogs.reset();
    home.reset();
    // Back to light, so the dark row leaves nothing behind for what runs next.
    setDark(false);
    SpeechSynthesizer::setEngineForTesting({});
}

void TestPrefsLook::pictures_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestPrefsLook::pictures()
{
    QFETCH(bool, dark);
    // Set before the windows are made, so that they are built in the chosen look.
    setDark(dark);
    const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    const QColor background = dark ? QColor(0x33, 0x31, 0x31) : QColor(0xEB, 0xEC, 0xEB);
    MainWindow *w = mainWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    PreferenceWnd1 *p = PreferenceWnd1::instance();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QCOMPARE(p->palette().color(QPalette::Window), background);
    // mapTo() turns the tab bar's lower edge into window coordinates, the same as those of Label1,
    // so the two heights can be compared: the label must start below the tabs.
    QVERIFY(p->TabPanel1->mapTo(p, p->TabPanel1->tabBar()->geometry().bottomLeft()).y() < p->Label1->y());
    p->SpeakButton4->click(); // the sentence shows
    checkLayout(p);
    QImage shot = p->grab().toImage();
    // One pixel near the lower left corner shows that the background was really painted, which the
    // palette alone does not prove.
    QCOMPARE(QColor(shot.pixel(5, shot.height() - 5)), background);
    QVERIFY(shot.save(screenshotPath(QStringLiteral("preferences-voices-") + mode)));

    p->TabPanel1->setCurrentIndex(PreferenceWnd1::FontsTab);
    QVERIFY(p->TabPanel1->mapTo(p, p->TabPanel1->tabBar()->geometry().bottomLeft()).y() < p->Label3->y());
    checkLayout(p);
    QVERIFY(p->grab().toImage().save(screenshotPath(QStringLiteral("preferences-fonts-") + mode)));
    p->close();

    TextFormatWindow *t = TextFormatWindow::instance();
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t));
    QCOMPARE(t->palette().color(QPalette::Window), background);
    checkLayout(t);
    QVERIFY(t->grab().toImage().save(screenshotPath(QStringLiteral("text-format-") + mode)));
}

QTEST_MAIN(TestPrefsLook)
#include "tst_prefslook_xvfb.moc"
