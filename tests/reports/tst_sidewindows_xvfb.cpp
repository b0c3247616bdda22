// On a real X display: the picture window from real clicks on the toolbar's
// picture button, and pictures of the result sheet and the name sheet, light
// and dark, saved for looking at.
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "reports/graphicwnd.h"
#include "reports/namewnd.h"
#include "reports/reportwnd.h"
#include "support/looks.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QtTest>

namespace {

using Looks::screenshotPath;
using Looks::setDark;

// A real click of the X server at a global position.
bool xclick(const QPoint &global)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        return false;
    return QProcess::execute(xdotool, {"mousemove", QString::number(global.x()), QString::number(global.y()),
                                       "click", "1"}) == 0;
}

} // namespace

class TestSideWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureButtonShowsAndClosesThePicture();
    void placementFollowsTheMainWindow_data();
    void placementFollowsTheMainWindow();
    void backgroundFixedForTheWindowsLife();
    void sheetPictures_data();
    void sheetPictures();

private:
    MainWindow *openMain(int width);
    Dialogs::ScriptedProvider *dialogs = nullptr;
};

void TestSideWindows::initTestCase()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    WebView::setRecordOnlyForTesting(true);
    MainWindow::SoundPlayer = [](const QString &) {};
}

void TestSideWindows::init()
{
    Globals::ResetAllForTesting();
    setDark(false);
    dialogs = new Dialogs::ScriptedProvider;
}

void TestSideWindows::cleanup()
{
    GraphicWnd::closeIfOpen();
    ReportWnd::closeIfOpen();
    NameWnd::closeIfOpen();
    if (MainWindow::exists())
        delete MainWindow::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete dialogs;
    Globals::Clipart = QImage();
    setDark(false);
}

MainWindow *TestSideWindows::openMain(int width)
{
    MainWindow *w = MainWindow::instance();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setMinimumWidth(0);
    w->setGeometry(0, 0, width, 800);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void TestSideWindows::pictureButtonShowsAndClosesThePicture()
{
    MainWindow *w = openMain(1300);
    QVERIFY(w);
    QCOMPARE(w->width(), 1300);
    Globals::Clipart = Looks::twoColourPicture({300, 408});
    QAction *button = w->Toolbar11->TBGraphic;
    button->setEnabled(true);
    QWidget *buttonWidget = w->Toolbar11->widgetForAction(button);
    const QPoint at = buttonWidget->mapToGlobal(buttonWidget->rect().center());
    if (!xclick(at))
        QSKIP("xdotool is not installed");

    QTRY_VERIFY_WITH_TIMEOUT(GraphicWnd::isOpenAndVisible(), 10000);
    QCOMPARE(button->text(), QStringLiteral("Hide Image"));
    GraphicWnd *g = GraphicWnd::instance();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    QCOMPARE(g->windowTitle(), QStringLiteral("Cloze Image"));
    QCOMPARE(g->minimumSize(), QSize(600, 400));
    // Shown, it comes forward; activated, a portrait picture keeps its
    // proportion: 600 / (300 / 408) is just short of 816.
    QTRY_VERIFY_WITH_TIMEOUT(g->isActiveWindow(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(g->size(), QSize(600, 815), 10000);
    // Beside the main window (1300 + 600 < the usable width of 1920).
    QCOMPARE(g->x(), 1300);

    // The whole picture stretched over the window.
    const QImage shot = g->grab().toImage();
    QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(595, 400)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(595, 415)), QColor(Qt::blue));
    QCOMPARE(QColor(shot.pixel(5, 810)), QColor(Qt::blue));
    shot.save(screenshotPath(QStringLiteral("picture-window")));

    // A new picture is drawn at the next repaint; widened, it stretches.
    Globals::Clipart = Looks::twoColourPicture({800, 600});
    g->resize(900, 815);
    QTRY_COMPARE(g->width(), 900);
    QTRY_COMPARE(QColor(g->grab().toImage().pixel(890, 800)), QColor(Qt::blue));

    // The second click closes it for good.
    w->activateWindow();
    QVERIFY(xclick(at));
    QTRY_VERIFY_WITH_TIMEOUT(!GraphicWnd::exists(), 10000);
    QCOMPARE(button->text(), QStringLiteral("Show Image"));
}

void TestSideWindows::placementFollowsTheMainWindow_data()
{
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<bool>("beside");
    // The main window is at least 1300 wide; the screen 1920.
    QTest::newRow("room beside") << 1300 << true;
    QTest::newRow("no room: against the right edge") << 1500 << false;
}

void TestSideWindows::placementFollowsTheMainWindow()
{
    QFETCH(int, mainWidth);
    QFETCH(bool, beside);
    MainWindow *w = openMain(mainWidth);
    QVERIFY(w);
    QCOMPARE(w->width(), mainWidth);
    const int usable = QGuiApplication::screens().value(0)->availableGeometry().width();
    QCOMPARE(mainWidth + 600 < usable, beside);
    // Created hidden by a visibility question: placed at once, and it stays
    // there when the main window changes afterwards.
    QVERIFY(!GraphicWnd::isOpenAndVisible());
    GraphicWnd *g = GraphicWnd::instance();
    QVERIFY(!g->isVisible());
    const int left = beside ? mainWidth : usable - 600;
    QCOMPARE(g->x(), left);
    w->resize(mainWidth + 100, 700);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    QCOMPARE(g->frameGeometry().x(), left);
}

void TestSideWindows::backgroundFixedForTheWindowsLife()
{
    setDark(true);
    Globals::Clipart = QImage();
    GraphicWnd *g = GraphicWnd::instance();
    setDark(false);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    // No picture: only the background.
    QCOMPARE(QColor(g->grab().toImage().pixel(300, 200)), QColor(0x33, 0x31, 0x31));
    g->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A fresh one takes the appearance of its own creation.
    QCOMPARE(QColor(GraphicWnd::instance()->grab().toImage().pixel(300, 200)), QColor(0xEB, 0xEC, 0xEB));
}

void TestSideWindows::sheetPictures_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestSideWindows::sheetPictures()
{
    QFETCH(bool, dark);
    setDark(dark);
    const QColor background = dark ? QColor(0x33, 0x31, 0x31) : QColor(0xEB, 0xEC, 0xEB);
    const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
    Globals::SelectedWordCount = 50;
    Globals::IncorrectWordCount = 21;
    Globals::PlayerName = QStringLiteral("Mara Quill");

    ReportWnd *sheet = ReportWnd::instance();
    sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QImage shot = sheet->grab().toImage();
    QCOMPARE(shot.size(), QSize(501, 303));
    QCOMPARE(QColor(shot.pixel(5, 5)), background);
    QVERIFY(shot.save(screenshotPath(QStringLiteral("result-sheet") + suffix)));
    sheet->close();

    NameWnd *name = NameWnd::instance();
    name->show();
    QVERIFY(QTest::qWaitForWindowExposed(name));
    shot = name->grab().toImage();
    QCOMPARE(shot.size(), QSize(358, 120));
    QCOMPARE(QColor(shot.pixel(5, 5)), background);
    QVERIFY(shot.save(screenshotPath(QStringLiteral("name-sheet") + suffix)));
}

QTEST_MAIN(TestSideWindows)
#include "tst_sidewindows_xvfb.moc"
