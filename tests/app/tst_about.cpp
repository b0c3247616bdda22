/*
 * Checks the About window and the splash: where they are placed, which colours they take, what the
 * links do and how a press closes the splash. Both windows are reached through instance(), which
 * makes one when none is open, so cleanup() closes them and puts the light palette back after each
 * row. Placement and version text are checked as plain calculations, the rest on real windows over
 * the one MainWindow. Links go to a scripted provider, except in the test that runs a fake opener
 * program.
 */
#include "app/aboutwindow.h"
#include "app/app.h"
#include "app/resources.h"
#include "app/splashwnd.h"
#include "model/colours.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void versionText_data();
    void versionText();
    void aboutPlacement_data();
    void aboutPlacement();
    void aboutOpensLight();
    void aboutInDarkKeepsBackgroundOnActivation();
    void aboutLinks();
    void linkNoProgramOpenedSaysSo_data();
    void linkNoProgramOpenedSaysSo();
    void desktopOpenerIsHeard_data();
    void desktopOpenerIsHeard();
    void aboutReopensFresh();
    void splashPlacement_data();
    void splashPlacement();
    void splashColours_data();
    void splashColours();
    void splashClosesOnPress_data();
    void splashClosesOnPress();

private:
    QPalette m_light;
};

namespace {
// Setting this palette is how the tests switch to the dark appearance. Its window grey 0x20
// differs from the 0x33, 0x31, 0x31 expected of the windows, so a match shows that a window chose
// its own colour.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    return p;
}

QColor background(QWidget *w) { return w->palette().color(QPalette::Window); }

// Closed windows go away on the next turn of the event loop.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
} // namespace

void TestAbout::initTestCase()
{
    m_light = QApplication::palette();
    QVERIFY(!Appearance::isDark());
    MainWindow::instance()->show();
}

// Closing only schedules the deletion, so flushDeletes() must follow; otherwise the next
// instance() call could find the old window with its old colours and position.
void TestAbout::cleanup()
{
    AboutWindow::closeIfOpen();
    SplashWnd::closeIfOpen();
    flushDeletes();
    QApplication::setPalette(m_light);
}

// Stages 0 to 3 give dev, a, b and fc followed by the nonRelease number. The rows for 4 and -1
// drop both, so the 9 passed there must not appear.
void TestAbout::versionText_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("nonRelease");
    QTest::addColumn<QString>("text");
    QTest::newRow("final candidate") << 3 << 0 << "v3.1.5 fc 0";
    QTest::newRow("development") << 0 << 7 << "v3.1.5 dev 7";
    QTest::newRow("alpha") << 1 << 2 << "v3.1.5 a 2";
    QTest::newRow("beta") << 2 << 12 << "v3.1.5 b 12";
    QTest::newRow("release: no suffix") << 4 << 9 << "v3.1.5";
    QTest::newRow("negative stage") << -1 << 9 << "v3.1.5";
}

void TestAbout::versionText()
{
    QFETCH(int, stage);
    QFETCH(int, nonRelease);
    QFETCH(QString, text);
    QCOMPARE(AboutWindow::VersionText(3, 1, 5, stage, nonRelease), text);
}

// The window is centred over the main one: mainLeft + (mainWidth - 357) / 2, cut toward zero. For
// 0 and 300 that is -28.5, giving -28 where rounding down would give -29. For 100 and 300 it is
// 71.5, giving 71; cutting the half before adding 100 would give 72, so the cut comes last.
void TestAbout::aboutPlacement_data()
{
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("left");
    QTest::newRow("wide main window") << 0 << 1600 << 621;
    QTest::newRow("narrower than About: cut toward zero") << 0 << 300 << -28;
    QTest::newRow("offset main window") << 100 << 300 << 71;
    QTest::newRow("exact half") << 40 << 1001 << 362;
}

void TestAbout::aboutPlacement()
{
    QFETCH(int, mainLeft);
    QFETCH(int, mainWidth);
    QFETCH(int, left);
    QCOMPARE(AboutWindow::PlacedLeft(mainLeft, mainWidth), left);
}

void TestAbout::aboutOpensLight()
{
    MainWindow *main = MainWindow::instance();
    main->move(0, 30);
    main->resize(1600, 800);
    App::AppleAboutVantoli_Action();
    QVERIFY(AboutWindow::isOpenAndVisible());
    AboutWindow *about = AboutWindow::instance();
    QCOMPARE(about->size(), QSize(357, 421));
    QCOMPARE(about->x(), AboutWindow::PlacedLeft(main->x(), main->width()));
    QCOMPARE(about->windowTitle(), QString());
    QCOMPARE(about->VersionInfo->text(), QStringLiteral("v3.1.5 fc 0"));
    QCOMPARE(about->StaticText6->text(), App::kMsg10Copyright());
    QCOMPARE(about->StaticText1->text(), QStringLiteral("Vantoli"));
    QCOMPARE(about->StaticText2->text(), QStringLiteral("Player"));
    QCOMPARE(background(about), QColor(0xEB, 0xEC, 0xEB));
    QCOMPARE(about->TabPanel1->currentIndex(), 0);
    QVERIFY(about->EmailButton->isVisible());
    QVERIFY(!about->Rectangle1->isVisible());

    // Credits: the white panel behind the maker's logo in the light appearance.
    about->TabPanel1->setCurrentIndex(1);
    QVERIFY(about->Rectangle1->isVisible());
    QVERIFY(about->Canvas3->isVisible());
    QVERIFY(!about->EmailButton->isVisible());
    const QImage shot = about->Canvas3->grab().toImage();
    QVERIFY(!shot.isNull());
    // The logo is painted over the whole canvas, not left empty.
    QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() / 3) != QColor(Qt::white));

    // A second About command brings the same window forward.
    App::AppleAboutVantoli_Action();
    QCOMPARE(AboutWindow::instance(), about);
}

void TestAbout::aboutInDarkKeepsBackgroundOnActivation()
{
    // The palette has to be dark before instance() makes the window, since the background is
    // chosen then and kept.
    QApplication::setPalette(darkPalette());
    AboutWindow *about = AboutWindow::instance();
    about->show();
    about->TabPanel1->setCurrentIndex(1);
    QCOMPARE(background(about), QColor(0x33, 0x31, 0x31));
    QVERIFY(!about->CreditsPanelShown());
    QVERIFY(!about->Rectangle1->isVisible());
    const QImage darkLogo = about->Canvas3->grab().toImage();

    // Back to light: the panel returns at the next activation, the background stays.
    QApplication::setPalette(m_light);
    // Calls the handler directly, so the test need not wait for the window system to activate
    // anything. Only the panel is decided anew here.
    about->Event_Activate();
    QVERIFY(about->CreditsPanelShown());
    QVERIFY(about->Rectangle1->isVisible());
    QCOMPARE(background(about), QColor(0x33, 0x31, 0x31));
    // The logo follows the appearance at its next paint.
    QVERIFY(about->Canvas3->grab().toImage() != darkLogo);
}

void TestAbout::aboutLinks()
{
    // While this provider exists, links and message boxes are recorded by it instead of reaching
    // the desktop. With no answer queued, an opened link counts as a success, hence no message at
    // the end.
    Dialogs::ScriptedProvider seam;
    AboutWindow *about = AboutWindow::instance();
    QTest::mouseClick(about->PellamyButton, Qt::LeftButton);
    QTest::mouseClick(about->EmailButton, Qt::LeftButton);
    QCOMPARE(seam.openedUrls.size(), 2);
    QCOMPARE(seam.openedUrls[0], QUrl(QStringLiteral(VANTOLI_MAKER_URL)));
    // The mail link goes out exactly as written, its query already encoded.
    QCOMPARE(seam.openedUrls[1].toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:" VANTOLI_SUPPORT_ADDRESS
                            "?subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type;"
                            "%20Machine%20Specs;%20Printer"));
    QVERIFY(seam.messages.isEmpty());
}

// The address column holds what the box must name: for mail that is the bare address, without the
// mailto: and the query sent to the opener.
void TestAbout::linkNoProgramOpenedSaysSo_data()
{
    QTest::addColumn<bool>("mail");
    QTest::addColumn<QString>("address");
    QTest::newRow("web page") << false << QStringLiteral(VANTOLI_MAKER_URL);
    QTest::newRow("bug report mail") << true << QStringLiteral(VANTOLI_SUPPORT_ADDRESS);
}

void TestAbout::linkNoProgramOpenedSaysSo()
{
    QFETCH(bool, mail);
    QFETCH(QString, address);
    Dialogs::ScriptedProvider seam;
    seam.openUrlAnswers << false;
    AboutWindow *about = AboutWindow::instance();
    QTest::mouseClick(mail ? about->EmailButton : about->PellamyButton, Qt::LeftButton);
    QCOMPARE(seam.openedUrls.size(), 1);
    QCOMPARE(seam.messages.size(), 1);
    const Dialogs::Message box = seam.messages[0];
    QCOMPARE(box.text,
             QStringLiteral("No web browser or mail program opened the address \u201c%1\u201d.")
                 .arg(address));
    QCOMPARE(box.icon, Dialogs::Icon::Caution);
    QCOMPARE(box.parent, about);
}

void TestAbout::desktopOpenerIsHeard_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("a program opened it") << 0 << true;
    QTest::newRow("no program for it") << 3 << false;
}

// Runs the real QtProvider against a fake xdg-open placed first in PATH. The script writes its
// first argument to a file named asked beside itself and ends with the row's exit code: 0 must
// come back as opened, 3 as not opened. The file then shows that the address arrived unchanged.
void TestAbout::desktopOpenerIsHeard()
{
    // The desktop's opener is run and its answer waited for: Qt's own opener
    // starts it detached and says "opened" whatever becomes of it.
    QFETCH(int, exitCode);
    QFETCH(bool, opened);
    QTemporaryDir bin;
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // arg() fills only the %1 after exit; the %s meant for printf has no digit and is left alone.
    opener.write(
        QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\nexit %1\n")
            .arg(exitCode)
            .toUtf8());
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    int answers = 0;
    // Starts as the opposite of the expected value, so the compare below can pass only if the
    // callback really set it.
    bool answer = !opened;
    const QUrl mail(AboutWindow::BugReportUrl(), QUrl::StrictMode);
    Dialogs::QtProvider().openUrl(mail, [&](bool o) {
        ++answers;
        answer = o;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answers > 0, 30000);
    // Put back before the compares, because a failed QCOMPARE returns from the function at once.
    qputenv("PATH", path);
    QCOMPARE(answers, 1);
    QCOMPARE(answer, opened);
    QFile asked(bin.filePath(QStringLiteral("asked")));
    QVERIFY(asked.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(asked.readAll()), AboutWindow::BugReportUrl());
}

void TestAbout::aboutReopensFresh()
{
    MainWindow *main = MainWindow::instance();
    main->move(0, 30);
    // The main window is at least 1300 wide.
    main->resize(1400, 800);
    App::AppleAboutVantoli_Action();
    AboutWindow *about = AboutWindow::instance();
    QCOMPARE(about->x(), 521);
    // It does not follow the main window while open.
    main->move(200, 30);
    QCOMPARE(about->x(), 521);
    about->close();
    flushDeletes();
    QVERIFY(!AboutWindow::exists());
    App::AppleAboutVantoli_Action();
    // 200 + (1400 - 357) / 2 = 721.5, cut to 721: the new window was placed from the main window's
    // present position.
    QCOMPARE(AboutWindow::instance()->x(), 721);
}

// The splash is 637 wide and centred on the main window's width: (1920 - 637) / 2 = 641.5 gives
// 641. Just above 1920 that width is 85 % of the screen, 1921 * 0.85 = 1632.85 cut to 1632, which
// gives 497. The last row comes to -68.5, cut toward zero to -68.
void TestAbout::splashPlacement_data()
{
    QTest::addColumn<int>("usableWidth");
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("left");
    QTest::newRow("1920 takes the main window's width") << 1920 << 1920 << 641;
    QTest::newRow("1921 takes 85 % of the screen") << 1921 << 1632 << 497;
    QTest::newRow("2560") << 2560 << 2176 << 769;
    QTest::newRow("1440 wide") << 1440 << 1440 << 401;
    QTest::newRow("main narrower than splash") << 1440 << 500 << -68;
}

void TestAbout::splashPlacement()
{
    QFETCH(int, usableWidth);
    QFETCH(int, mainWidth);
    QFETCH(int, left);
    QCOMPARE(SplashWnd::PlacedLeft(usableWidth, mainWidth), left);
}

void TestAbout::splashColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestAbout::splashColours()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    // Made after the palette is set, because the splash takes both colours at that moment; the
    // swap of palettes further down must leave them as they are.
    SplashWnd *splash = SplashWnd::instance();
    QCOMPARE(splash->size(), QSize(637, 598));
    QCOMPARE(splash->parentWidget(), MainWindow::instance());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    const QColor fill = dark ? RectBW().color() : RectWB().color();
    QCOMPARE(splash->frameFill(), fill);
    QCOMPARE(background(splash), dark ? QColor(0x33, 0x31, 0x31) : QColor(0xEB, 0xEC, 0xEB));
    // A change of appearance while it is up changes neither.
    QApplication::setPalette(dark ? m_light : darkPalette());
    QCOMPARE(splash->frameFill(), fill);
    QCOMPARE(background(splash), dark ? QColor(0x33, 0x31, 0x31) : QColor(0xEB, 0xEC, 0xEB));
}

void TestAbout::splashClosesOnPress_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("margin") << "margin";
    QTest::newRow("main picture") << "Canvas3";
    QTest::newRow("bottom strip") << "Canvas1";
}

void TestAbout::splashClosesOnPress()
{
    QFETCH(QString, where);
    SplashWnd *splash = SplashWnd::instance();
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    // The pictures are painted, not left empty.
    const QImage shot = splash->grab().toImage();
    // 318 is the middle of the 637 wide window and falls on the main picture, while (5, 5) lies in
    // the bare margin.
    QVERIFY(shot.pixelColor(318, 250) != shot.pixelColor(5, 5));
    QWidget *target = where == "Canvas3" ? static_cast<QWidget *>(splash->Canvas3)
                      : where == "Canvas1" ? static_cast<QWidget *>(splash->Canvas1)
                                           : splash;
    QTest::mouseClick(target, Qt::LeftButton, {}, where == "margin" ? QPoint(5, 5) : QPoint(20, 20));
    QVERIFY(!SplashWnd::isOpenAndVisible());
    flushDeletes();
    QVERIFY(!SplashWnd::exists());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
