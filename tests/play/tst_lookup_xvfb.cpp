// The look-up panel with a real web engine, against a server on 127.0.0.1.
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "support/pageserver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWebEngineView>
#include <QtTest>

class TestLookupWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void firstLookupWaitsUntilThePanelIsShown();
    void refusedFirstPageIsSilentOwnLookupIsNot();
    void replacedLoadShowsNoBox();

private:
    MainWindow *open();
    PageServer pages;
};

void TestLookupWeb::initTestCase()
{
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    // The server must be listening before a test asks for pages.base().
    QVERIFY(pages.start());
}

void TestLookupWeb::cleanup()
{
    delete MainWindow::instance();
    // Objects handed to deleteLater are destroyed now, before the next test builds its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainWindow *TestLookupWeb::open()
{
    MainWindow *w = MainWindow::instance();
    // Closing must not free the window, since cleanup deletes it. A null return means it never
    // appeared; callers check for that because QVERIFY cannot be used in a function that returns a
    // value.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1400, 800);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void TestLookupWeb::firstLookupWaitsUntilThePanelIsShown()
{
    // Set before open(), because the first address is already asked for when the window is
    // created.
    MainWindow::SetLookupBaseForTesting(pages.base());
    Dialogs::ScriptedProvider dialogs;
    MainWindow *w = open();
    QVERIFY(w);
    // Gives an unwanted early load time to reach the server, so that the empty list below means
    // something.
    QTest::qWait(300);
    // Nothing is loaded, and no engine runs, at start-up.
    QVERIFY(pages.targets.isEmpty());
    QVERIFY(!w->LookupView->engineView());

    w->Toolbar11->TBDictionary->trigger();
    QVERIFY(w->HTMLViewerMain->isVisible());
    QSignalSpy complete(w->LookupView, &WebView::documentComplete);
    QTRY_VERIFY_WITH_TIMEOUT(complete.count() == 1, 30000);
    QCOMPARE(pages.targets, QStringList{"/search?&q=meaning+of+Cloze%20Passage&lr=lang_"});

    // A word with characters that must not change the query.
    w->ClozePassageEditField->setPlainText(QStringLiteral("Un ca#fé&lait au port."));
    QTextCursor c(w->ClozePassageEditField->document());
    // Position 4 lies just before the a in "ca#fé&lait"; one pixel to the right of the cursor is
    // inside that letter, and the whole word is picked.
    c.setPosition(4);
    const QRect r = w->ClozePassageEditField->cursorRect(c);
    w->GetURL(r.x() + 1, r.center().y());
    QTRY_VERIFY_WITH_TIMEOUT(complete.count() == 2, 30000);
    QCOMPARE(pages.targets.last(), QStringLiteral("/search?&q=meaning+of+ca%23f%C3%A9%26lait&lr=lang_"));
    QTRY_COMPARE_WITH_TIMEOUT(w->LookupView->engineView()->title(), QStringLiteral("Found"), 10000);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestLookupWeb::refusedFirstPageIsSilentOwnLookupIsNot()
{
    QTcpServer closed;
    // Port 0 lets the system choose a free port. Once the listener is closed, connections to that
    // port are refused, which gives a quick and local failure.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    MainWindow::SetLookupBaseForTesting(QStringLiteral("http://127.0.0.1:%1").arg(port));
    Dialogs::ScriptedProvider dialogs;
    MainWindow *w = open();
    QVERIFY(w);
    QSignalSpy failed(w->LookupView, &WebView::error);
    // Look-up mode on, as offline: the panel's own first page fails quietly.
    w->Toolbar11->TBDictionary->trigger();
    // Waiting for the error signal proves that the load did fail, so an empty message list means
    // silence and not that it is too early.
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() == 1, 30000);
    QVERIFY(dialogs.messages.isEmpty());

    // A word the player clicked fails with the box.
    w->ClozePassageEditField->setPlainText(QStringLiteral("The harbour."));
    QTextCursor c(w->ClozePassageEditField->document());
    c.setPosition(5);
    const QRect r = w->ClozePassageEditField->cursorRect(c);
    w->GetURL(r.x() + 1, r.center().y());
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.messages.size() == 1, 30000);
    const QString text = dialogs.messages[0].text;
    // Code and wording come from the engine, so only the shape is checked: a negative number, a
    // comma and some description.
    QVERIFY2(QRegularExpression(QStringLiteral("^Error -\\d+, .+")).match(text).hasMatch(), qPrintable(text));
    // Leaves time for a second box from the same failure before counting again.
    QTest::qWait(300);
    QCOMPARE(dialogs.messages.size(), 1);
}

void TestLookupWeb::replacedLoadShowsNoBox()
{
    MainWindow::SetLookupBaseForTesting(pages.base());
    Dialogs::ScriptedProvider dialogs;
    MainWindow *w = open();
    QVERIFY(w);
    w->Toolbar11->TBDictionary->trigger();
    QSignalSpy complete(w->LookupView, &WebView::documentComplete);
    QTRY_VERIFY_WITH_TIMEOUT(complete.count() == 1, 30000);

    // A page that never comes, replaced by one that does.
    const int before = pages.targets.size();
    w->LookupView->load(QUrl(pages.base() + QStringLiteral("/search?&q=slow")));
    // The request must have reached the server before it is replaced; otherwise the second load
    // might start with nothing under way.
    QTRY_VERIFY_WITH_TIMEOUT(pages.targets.size() == before + 1, 30000);
    w->LookupView->load(QUrl(pages.base() + QStringLiteral("/search?&q=fast")));
    // Two completions are the first page and the fast one; the replaced load adds none. The wait
    // after it would catch a late error.
    QTRY_VERIFY_WITH_TIMEOUT(complete.count() == 2, 30000);
    QTest::qWait(500);
    QVERIFY(dialogs.messages.isEmpty());
}

int main(int argc, char **argv)
{
    // Qt WebEngine needs this attribute set before the application object exists, hence a main of
    // its own in place of QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestLookupWeb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lookup_xvfb.moc"
