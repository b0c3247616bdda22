/*
 * Checks how a word becomes a look-up address and which actions send that address to the side
 * panel and the dictionary window. The address table spells out the expected strings by hand; the
 * later tests then take MainWindow::LookupAddress itself as the expected value. Passage clicks are
 * made by turning a character position into a point with the fixture and passing it to GetURL, and
 * the outcome is read from the views' requested URLs and from talkstring. The look-up base is
 * static, so it outlives the window and cleanup puts it back after each test.
 */
#include "walkfixture.h"

#include "app/app.h"
#include "platform/dialogs.h"

#include <QTableWidget>

class TestLookup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PassageWindow::setUpRun(); }
    void init() { f.open(); }
    void cleanup()
    {
        f.close();
        MainWindow::SetLookupBaseForTesting(QStringLiteral(VANTOLI_LOOKUP_BASE));
    }

    void address_data();
    void address();
    void wordWalk_data();
    void wordWalk();
    void passageClickLoadsPanelAndOpenDictionaryOnly();
    void listDoubleClickOpensDictionary();
    void listDoubleClickWhileBlankPickedDoesNothing();
    void firstLookupWaitsForThePanel();
    void errorBox_data();
    void errorBox();

private:
    PassageWindow f;
    // Returns a snapshot, so call it again after an action. Tests compare sizes before and after,
    // because creating the window already leaves one request in the list.
    QList<QUrl> panelLoads() const { return f.w->LookupView->requestedUrls(); }
};

void TestLookup::address_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("expected");
    const QString b = QStringLiteral("http://127.0.0.1:9/search?&q=meaning+of+");
    QTest::newRow("plain, no language") << "dog" << "" << b + "dog&lr=lang_";
    QTest::newRow("language") << "chien" << "fr" << b + "chien&lr=lang_fr";
    // Only the country is lowered: zh_CN ends as lang_zh_cn, while the word keeps its case.
    QTest::newRow("language in lower case") << "ni" << "zh_CN" << b + "ni&lr=lang_zh_cn";
    QTest::newRow("space") << "Cloze Passage" << "" << b + "Cloze%20Passage&lr=lang_";
    QTest::newRow("comma") << "dog," << "en" << b + "dog%2C&lr=lang_en";
    // The word imitates a second parameter. With & and = escaped to %26 and %3D it remains part of
    // q, and the real, empty lr follows it.
    QTest::newRow("ampersand") << "salt&lr=lang_de" << "" << b + "salt%26lr%3Dlang_de&lr=lang_";
    QTest::newRow("hash") << "C#" << "" << b + "C%23&lr=lang_";
    // A bare plus in a query is commonly read as a space, so one typed in the word has to become
    // %2B, unlike the two literal ones in meaning+of+.
    QTest::newRow("plus") << "a+b" << "" << b + "a%2Bb&lr=lang_";
    QTest::newRow("accent") << "café" << "fr" << b + "caf%C3%A9&lr=lang_fr";
    QTest::newRow("unreserved stay") << "a-b.c_d~e" << "" << b + "a-b.c_d~e&lr=lang_";
    QTest::newRow("empty word") << "" << "" << b + "&lr=lang_";
}

void TestLookup::address()
{
    QFETCH(QString, word);
    QFETCH(QString, country);
    QFETCH(QString, expected);
    MainWindow::SetLookupBaseForTesting(QStringLiteral("http://127.0.0.1:9"));
    Globals::countrycode = country;
    const QString a = MainWindow::LookupAddress(word);
    QCOMPARE(a, expected);
    // The word stays inside q, whatever it holds.
    const QUrlQuery q(QUrl::fromEncoded(a.toUtf8()));
    // The value is taken still escaped and decoded once. Percent decoding leaves plus signs alone,
    // so the prefix is compared literally and a+b comes back from a%2Bb.
    QCOMPARE(QUrl::fromPercentEncoding(q.queryItemValue("q", QUrl::FullyEncoded).toUtf8()),
             QStringLiteral("meaning+of+") + word);
    // queryItemValue returns the first match, so an lr that escaped from the word would be found
    // here before the real one.
    QCOMPARE(q.queryItemValue("lr"), QStringLiteral("lang_") + country.toLower());
}

// The click column is a zero-based character position: in "A dog, barks." position 3 is the o of
// dog. A comma stays with the picked word, while a full stop, a question mark and the angle quotes
// are cut off.
void TestLookup::wordWalk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("talk");
    QTest::addColumn<bool>("loads");
    QTest::newRow("word with comma") << "A dog, barks." << 3 << "dog," << true;
    QTest::newRow("first word") << "Dogs bark." << 1 << "Dogs" << true;
    QTest::newRow("before the full stop") << "Dogs bark." << 7 << "bark" << true;
    QTest::newRow("after a line break") << "One\nTwo three" << 5 << "Two" << true;
    QTest::newRow("trim set") << QString("He said \u00ABhello?\u00BB now") << 10 << "hello" << true;
    // Position 6 is the closing brace. The whole blank, number and underscores included, becomes
    // talkstring, but no address is requested for it.
    QTest::newRow("blank") << "The {1}________________ ran." << 6 << "{1}________________" << false;
    QTest::newRow("last word, no stop") << "cats and dogs" << 11 << "dogs" << true;
}

void TestLookup::wordWalk()
{
    QFETCH(QString, text);
    QFETCH(int, click);
    QFETCH(QString, talk);
    QFETCH(bool, loads);
    Globals::countrycode = QStringLiteral("en");
    f.show(text);
    f.w->ShowDefinition = 1;
    const int before = panelLoads().size();
    const QPoint p = f.at(click);
    f.w->GetURL(p.x(), p.y());
    QCOMPARE(f.w->talkstring, talk);
    if (loads) {
        QCOMPARE(panelLoads().size(), before + 1);
        // FullyEncoded is needed for a true comparison, because the default form of toString may
        // show some escapes decoded.
        QCOMPARE(panelLoads().last().toString(QUrl::FullyEncoded), MainWindow::LookupAddress(talk));
    } else {
        QCOMPARE(panelLoads().size(), before);
    }
}

void TestLookup::passageClickLoadsPanelAndOpenDictionaryOnly()
{
    f.show(QStringLiteral("The cat sat."));
    f.w->ShowDefinition = 1;
    QPoint p = f.at(5);
    f.w->GetURL(p.x(), p.y());
    QVERIFY(!DictWnd::exists()); // a closed dictionary stays closed

    // The dictionary is created only now, after the first click has shown that GetURL does not
    // create it. The next click must then reach it as well as the panel.
    DictWnd *d = DictWnd::instance();
    p = f.at(9);
    f.w->GetURL(p.x(), p.y());
    QCOMPARE(d->HTMLViewerMain->requestedUrls().last().toString(QUrl::FullyEncoded),
             MainWindow::LookupAddress("sat"));

    // Outside look-up mode nothing is loaded, but the word is picked.
    const int before = panelLoads().size();
    f.w->ShowDefinition = 0;
    p = f.at(1);
    f.w->GetURL(p.x(), p.y());
    QCOMPARE(panelLoads().size(), before);
    QCOMPARE(f.w->talkstring, QStringLiteral("The"));
}

void TestLookup::listDoubleClickOpensDictionary()
{
    f.show(QStringLiteral("The {1}____ sat."));
    f.w->WordListBox->setRowCount(1);
    f.w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("rock & roll")));
    f.w->WordListBox->selectRow(0);
    f.w->ShowDefinition = 1;
    const QRect cell = f.w->WordListBox->visualItemRect(f.w->WordListBox->item(0, 0));
    // visualItemRect gives viewport coordinates, so the event has to go to the viewport and not to
    // the table.
    QTest::mouseDClick(f.w->WordListBox->viewport(), Qt::LeftButton, {}, cell.center());

    const QString address = MainWindow::LookupAddress(QStringLiteral("rock & roll"));
    QVERIFY(DictWnd::isOpenAndVisible());
    // The new window's first page, then the word's.
    const QList<QUrl> dict = DictWnd::instance()->HTMLViewerMain->requestedUrls();
    QCOMPARE(dict.size(), 2);
    QCOMPARE(dict[0].toString(QUrl::FullyEncoded), MainWindow::LookupAddress("Cloze Passage"));
    QCOMPARE(dict[1].toString(QUrl::FullyEncoded), address);
    QCOMPARE(panelLoads().last().toString(QUrl::FullyEncoded), address);
    // A word looked up from the list does not replace talkstring, which still holds its starting
    // value.
    QCOMPARE(f.w->talkstring, QStringLiteral("Cloze Passage"));

    // Closing the dictionary ends both modes.
    DictWnd::instance()->close();
    QCOMPARE(f.w->ShowDefinition, 0);
    QCOMPARE(f.w->myspeak, 0);
}

void TestLookup::listDoubleClickWhileBlankPickedDoesNothing()
{
    f.show(QStringLiteral("The {1}____ sat."));
    f.w->WordListBox->setRowCount(1);
    f.w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cat")));
    f.w->WordListBox->selectRow(0);
    f.w->ShowDefinition = 1;
    // A default-made object is enough to count as a picked blank; its contents are not filled in.
    f.w->WordToMatch = std::make_shared<WordToMatchClass>();
    const int before = panelLoads().size();
    f.w->WordListBox_DoubleClick();
    QCOMPARE(panelLoads().size(), before);
    QVERIFY(!DictWnd::exists());
    QCOMPARE(f.w->talkstring, QStringLiteral("Cloze Passage"));
}

// No text is shown and no click is made here, so the single request can only come from opening the
// window in init.
void TestLookup::firstLookupWaitsForThePanel()
{
    // Asked for at creation, with the first text, but no engine until shown.
    QCOMPARE(panelLoads().size(), 1);
    QCOMPARE(panelLoads().first().toString(QUrl::FullyEncoded), MainWindow::LookupAddress("Cloze Passage"));
    QVERIFY(!f.w->LookupView->engineView());
    QVERIFY(!f.w->HTMLViewerMain->isVisible());
}

void TestLookup::errorBox_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("box");
    // The panel's own first page (look-up mode switched on offline): no box.
    QTest::newRow("first page only") << "" << false;
    QTest::newRow("passage click") << "passage" << true;
    QTest::newRow("list double-click") << "list" << true;
}

void TestLookup::errorBox()
{
    QFETCH(QString, asked);
    QFETCH(bool, box);
    Dialogs::ScriptedProvider dialogs;
    f.show(QStringLiteral("The cat sat."));
    f.w->ShowDefinition = 1;
    if (asked == QLatin1String("passage")) {
        const QPoint p = f.at(5);
        f.w->GetURL(p.x(), p.y());
    } else if (asked == QLatin1String("list")) {
        f.w->WordListBox->setRowCount(1);
        f.w->WordListBox->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cat")));
        f.w->WordListBox->selectRow(0);
        f.w->WordListBox_DoubleClick();
        // Drops whatever the double-click itself reported, so that the count below covers only the
        // error call.
        dialogs.messages.clear();
    }
    // The handler is called directly, without a network. The tags in the description must reach
    // the box text unchanged.
    f.w->HTMLViewerMain_Error(-105, QStringLiteral("The name is <b>not</b> known"));
    if (!box) {
        QVERIFY(dialogs.messages.isEmpty());
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Error -105, The name is <b>not</b> known"));
    QCOMPARE(dialogs.messages[0].buttons, QList<Dialogs::Button>{Dialogs::Button::OK});
}

QTEST_MAIN(TestLookup)
#include "tst_lookup.moc"
