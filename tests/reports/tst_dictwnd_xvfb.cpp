// The dictionary window with a real web engine, against a server on 127.0.0.1.
#include "app/app.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "reports/dictwnd.h"
#include "support/pageserver.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QWebEngineView>
#include <QtTest>

// Drives the dictionary window from opening to closing, with pages loaded from a local server or
// refused by a closed port. A look-up travels from the menu action, a clicked word or a list row
// to the web view; the server's record of requests shows what was asked for, and the scripted
// dialogs collect any error box. The server lives through all the tests, while globals, windows
// and dialogs are renewed around each one.
class TestDictWnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstPageThenAClickedWord();
    void listWordWhileClosedOpensWithoutABox();
    void closedPortGivesOneErrorBox();

private:
    MainWindow *open(const QString &passage);
    PageServer pages;
    Dialogs::ScriptedProvider *dialogs = nullptr;
};

void TestDictWnd::initTestCase()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    QVERIFY(pages.start());
}

void TestDictWnd::init()
{
    // Without this the pt_BR set by the first test would reach the second, which expects a bare
    // "lang_".
    Globals::ResetAllForTesting();
    pages.targets.clear();
    // Set anew for each test, because the closed-port test points it elsewhere.
    MainWindow::SetLookupBaseForTesting(pages.base());
    dialogs = new Dialogs::ScriptedProvider;
}

void TestDictWnd::cleanup()
{
    // The dictionary goes first: closing it changes the main window's ShowDefinition and myspeak.
    DictWnd::closeIfOpen();
    delete MainWindow::instance();
    // Deferred deletes normally wait for the event loop; run here, they leave no old window for
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete dialogs;
    dialogs = nullptr;
}

// Returns null if the window never gets exposed, so callers check the result before using it.
MainWindow *TestDictWnd::open(const QString &passage)
{
    MainWindow *w = MainWindow::instance();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1200, 800);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    w->ClozePassageEditField->setPlainText(passage);
    return w;
}

void TestDictWnd::firstPageThenAClickedWord()
{
    MainWindow *w = open(QStringLiteral("Un café&lait au port."));
    QVERIFY(w);
    w->talkstring = QStringLiteral("before");
    Globals::countrycode = QStringLiteral("pt_BR");

    App::OptionsOpenDictionaryWindow_Action();
    QVERIFY(DictWnd::isOpenAndVisible());
    DictWnd *d = DictWnd::instance();
    QCOMPARE(w->ShowDefinition, 1);
    QCOMPARE(w->talkstring, QStringLiteral("Cloze Passage"));
    // Attached after the load has begun, but nothing is missed: the signal comes through the event
    // loop, which has not run since.
    QSignalSpy complete(d->HTMLViewerMain, &WebView::documentComplete);
    QTRY_VERIFY_WITH_TIMEOUT(complete.count() == 1, 30000);
    // The space becomes %20, and pt_BR is lowered to pt_br. Comparing the whole list also proves
    // that only one page was requested.
    QCOMPARE(pages.targets, QStringList{"/search?&q=meaning+of+Cloze%20Passage&lr=lang_pt_br"});

    // The window: title, label above, web view filling the rest as it grows.
    QCOMPARE(d->windowTitle(), QStringLiteral("Dictionary"));
    QCOMPARE(d->size(), QSize(640, 640));
    QCOMPARE(d->Label1->geometry(), QRect(0, 3, 640, 43));
    // The view starts at 47 and takes the remaining height: 640 - 47 = 593, and after the resize
    // 700 - 47 = 653.
    QCOMPARE(d->HTMLViewerMain->geometry(), QRect(0, 47, 640, 593));
    d->resize(800, 700);
    QTRY_COMPARE(d->HTMLViewerMain->geometry(), QRect(0, 47, 800, 653));
    QCOMPARE(d->Label1->geometry(), QRect(0, 3, 800, 43));

    // Opening it again only shows it.
    App::OptionsOpenDictionaryWindow_Action();
    QCOMPARE(DictWnd::instance(), d);
    QCOMPARE(w->talkstring, QStringLiteral("Cloze Passage"));

    // A word clicked in the passage: "&" and "é" stay inside the query value.
    QTextCursor c(w->ClozePassageEditField->document());
    // "Un " fills positions 0 to 2, so 5 lies before the "f" of "café&lait"; one pixel further
    // right the click lands inside the word.
    c.setPosition(5);
    const QRect r = w->ClozePassageEditField->cursorRect(c);
    QTest::mouseClick(w->ClozePassageEditField->viewport(), Qt::LeftButton, {}, QPoint(r.x() + 1, r.center().y()));
    // Exactly two: the repeated opening above loaded no page of its own.
    QTRY_VERIFY_WITH_TIMEOUT(complete.count() == 2, 30000);
    // "é" is sent as its UTF-8 bytes C3 A9. A bare "&" would end the value and look up only
    // "café".
    QCOMPARE(pages.targets.last(), QStringLiteral("/search?&q=meaning+of+caf%C3%A9%26lait&lr=lang_pt_br"));
    QTRY_COMPARE_WITH_TIMEOUT(d->HTMLViewerMain->engineView()->title(), QStringLiteral("Found"), 10000);
    QVERIFY(dialogs->messages.isEmpty());

    // Closing ends both modes and brings the main window forward.
    w->myspeak = 1;
    d->close();
    QCOMPARE(w->ShowDefinition, 0);
    QCOMPARE(w->myspeak, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DictWnd::exists());
}

void TestDictWnd::listWordWhileClosedOpensWithoutABox()
{
    // The new window's first page is replaced at once by the word's page: the
    // replaced load is no error.
    MainWindow *w = open(QStringLiteral("The {1}____ sat."));
    QVERIFY(w);
    w->WordListBox->setRowCount(1);
    w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("rock & roll")));
    w->WordListBox->selectRow(0);
    // Look-up mode is on although no dictionary window exists, so the double click itself has to
    // open one.
    w->ShowDefinition = 1;
    w->WordListBox_DoubleClick();
    QVERIFY(DictWnd::isOpenAndVisible());
    DictWnd *d = DictWnd::instance();
    QSignalSpy complete(d->HTMLViewerMain, &WebView::documentComplete);
    // At least one, not exactly one: the replaced first page may or may not complete.
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 30000);
    // The completed page may have been the first one, so the word's address is waited for
    // separately.
    QTRY_COMPARE_WITH_TIMEOUT(d->HTMLViewerMain->engineView()->url().toString(QUrl::FullyEncoded),
                              MainWindow::LookupAddress(QStringLiteral("rock & roll")), 10000);
    QCOMPARE(pages.targets.last(), QStringLiteral("/search?&q=meaning+of+rock%20%26%20roll&lr=lang_"));
    // Leaves time for a late error box from the replaced load.
    QTest::qWait(500);
    QVERIFY(dialogs->messages.isEmpty());
}

void TestDictWnd::closedPortGivesOneErrorBox()
{
    // Port 0 lets the system pick a free port; once closed, nothing listens there and the
    // connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    MainWindow::SetLookupBaseForTesting(QStringLiteral("http://127.0.0.1:%1").arg(port));
    QVERIFY(open(QString()));
    App::OptionsOpenDictionaryWindow_Action();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs->messages.size() == 1, 30000);
    const Dialogs::Message m = dialogs->messages[0];
    // The engine's network errors are negative numbers, such as -102 for a refused connection.
    QVERIFY2(QRegularExpression(QStringLiteral("^Error -\\d+, .+")).match(m.text).hasMatch(), qPrintable(m.text));
    QCOMPARE(m.icon, Dialogs::Icon::None);
    QCOMPARE(m.buttons, QList<Dialogs::Button>{Dialogs::Button::OK});
    // A second box for the same failure would turn up during this wait.
    QTest::qWait(500);
    QCOMPARE(dialogs->messages.size(), 1);
}

int main(int argc, char **argv)
{
    // Has to be set before the application object is constructed, hence a main() of its own.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestDictWnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dictwnd_xvfb.moc"
