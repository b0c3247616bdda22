/*
 * Drives the play window's toolbar by real mouse clicks and checks the captions, modes, windows
 * and dialogs that follow. The buttons share state: speech and look-up exclude each other through
 * myspeak and ShowDefinition, while the clock lives in Globals::starttimer and Globals::ptime.
 * Where a click may open a dialog, a scripted provider records the request and supplies the
 * answer, so no test waits for a user. Each test starts from a newly opened window, and several
 * enable a button themselves because Save, Reset and Show Image start disabled.
 */
#include "app/resources.h"
#include "support/fixtures.h"
#include "walkfixture.h"

#include "app/app.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "play/striprect.h"
#include "prefs/voiceglobals.h"
#include "reports/dictwnd.h"
#include "reports/graphicwnd.h"

#include <QAction>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

class TestToolbar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void items_data();
    void items();
    void captionsTellButtonsApart();
    void onlyFiveButtonsShowATooltip();

    void modeSwitches_data();
    void modeSwitches();
    void speechOnSays_data();
    void speechOnSays();
    void speechOnWhileSpeakingOnlyStops();
    void speechOffStopsSpeaking();
    void lookupOffClosesOnlyAnOpenDictionary();
    void pictureButton();
    void clockButton();
    void clockButtonWithoutPassageOnlyWarns();
    void formatResetPrint();
    void gameButtonsAndHelp();
    void disabledItemsAndSpacesDoNothing();

private:
    PassageWindow f;
    // Shortcuts into the fixture. They are set again in init after each open, so they must not be
    // used before it or after cleanup.
    MainWindow *w = nullptr;
    FakeSpeech *fake = nullptr;
    // Goes through the button's widget, so Qt holds the click back when the button is disabled.
    // Toolbar11_Action has to be called directly to reach the handler in that case.
    void click(QAction *a) { QTest::mouseClick(w->Toolbar11->widgetForAction(a), Qt::LeftButton); }
    Toolbar1 *tb() { return w->Toolbar11; }
};

void TestToolbar::initTestCase() { PassageWindow::setUpRun(); }

void TestToolbar::init()
{
    f.open();
    w = f.w;
    fake = f.speech;
}

void TestToolbar::cleanup()
{
    // The picture window is separate from the play window, so a test that leaves it open must not
    // pass it on to the next one.
    GraphicWnd::closeIfOpen();
    f.close();
}

void TestToolbar::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("index");
    const int P = Toolbar1::PushButton, S = Toolbar1::FixedSpace, L = Toolbar1::Separator,
              F = Toolbar1::FlexibleSpace;
    const QString u = QStringLiteral("Untitled");
    struct Row { const char *name; int style; QString caption; bool enabled; QString tip; };
    // The order of the rows is part of the test: each row's place becomes the index where items()
    // expects the action. A button added in the middle shifts all rows after it.
    const Row rows[] = {
        {"ToolItem5", S, u, true, {}},
        {"TBGame", P, "Open Game", true, {}},
        {"ToolItem9", S, u, true, {}},
        {"TBSave", P, "Save Game", false, {}},
        {"ToolItem1", S, u, true, {}},
        {"TBPrint", P, "Print", true, {}},
        {"ToolItem2", S, u, true, {}},
        {"ToolItem6", L, u, true, {}},
        {"TBFormat", P, "Format", true, "Change the text Font and Size"},
        {"TBReset", P, "Reset", false, "Clear all the current answers"},
        {"ToolItem7", L, u, true, {}},
        {"ToolItem10", S, u, true, {}},
        {"TBSpeak", P, "Speech Off", true, "Listen to the highlighted text On/Off"},
        {"TBDictionary", P, "Defn Off", true, "Dictionary definition lookup"},
        {"TBTimer", P, "Clock Off", true, "Timer On/Off"},
        {"TBGraphic", P, "Show Image", false, {}},
        {"ToolItem11", S, u, true, {}},
        {"ToolItem8", L, u, true, {}},
        {"ToolItem3", F, u, true, {}},
        {"TBHelp", P, "Help", true, {}},
        {"ToolItem4", S, u, true, {}},
    };
    // Counts from 0, so "ToolItem5" is checked at index 0 and "ToolItem4" at index 20.
    int i = 0;
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.style << r.caption << r.enabled << r.tip
                              << i++;
}

void TestToolbar::items()
{
    QFETCH(QString, name);
    QFETCH(int, style);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QString, tip);
    QFETCH(int, index);
    const QList<QAction *> all = tb()->actions();
    // A failing QCOMPARE returns at once, so this also guards the lookup by index below. A new
    // item needs both a new row and a higher count here.
    QCOMPARE(all.size(), 21);
    QAction *a = all[index];
    QCOMPARE(a->objectName(), name);
    QCOMPARE(a->property("buttonStyle").toInt(), style);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isEnabled(), enabled);
    // Tips are compared for push buttons only. An empty tip in a push button's row is still a real
    // expectation, while in a spacer's row it is ignored.
    if (style == Toolbar1::PushButton) {
        QCOMPARE(a->property("tip").toString(), tip);
        QVERIFY(qobject_cast<QToolButton *>(tb()->widgetForAction(a)));
    }
    // The member of that name holds the item.
    QCOMPARE(tb()->findChild<QAction *>(name), a);
}

void TestToolbar::captionsTellButtonsApart()
{
    // Clicks are dispatched on captions: no caption may belong to two buttons.
    const QStringList captions{App::kTBOpenGame(), App::kTBSaveGame(), App::kTBPrint(),
                               App::kTBFormat(), App::kTBReset(), App::kTBClockOff(),
                               App::kTBClockOn(), App::kTBSpeakOn(), App::kTBSpeakOff(),
                               App::kTBDictionaryOff(), App::kTBDictionaryOn(), App::kGraphicOff(),
                               App::kGraphicOn(), App::kTBHelp()};
    // A set drops duplicates, so equal sizes mean that all captions differ. Both captions of the
    // switching buttons are listed, because either may be showing when a click comes.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
    QVERIFY(!captions.contains(QStringLiteral("Untitled")));
}

void TestToolbar::onlyFiveButtonsShowATooltip()
{
    for (QAction *a : tb()->actions()) {
        auto *button = qobject_cast<QToolButton *>(tb()->widgetForAction(a));
        // Spacers and separators have no tool button and so nothing to hover over.
        if (!button)
            continue;
        QToolTip::hideText();
        // Sent by hand, so the test does not depend on the mouse resting over the button. The
        // event carries the same point twice, once in button and once in screen coordinates.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &help);
        const QStringList withTip{"TBFormat", "TBReset", "TBSpeak", "TBDictionary", "TBTimer"};
        if (withTip.contains(a->objectName()))
            QCOMPARE(QToolTip::text(), a->property("tip").toString());
        else // Qt would show the caption
            QVERIFY2(QToolTip::text() != a->text(), qPrintable(a->objectName()));
    }
}

void TestToolbar::modeSwitches_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("speakCaption");
    QTest::addColumn<QString>("defnCaption");
    QTest::addColumn<int>("myspeak");
    QTest::addColumn<int>("showDefinition");
    // The panel has its own column because it does not simply follow ShowDefinition: speech can
    // end look-up and leave the panel showing.
    QTest::addColumn<bool>("panelVisible");

    QTest::newRow("speech on") << QStringList{"TBSpeak"} << "Speech On" << "Defn Off" << 1 << 0 << false;
    QTest::newRow("speech on, off") << QStringList{"TBSpeak", "TBSpeak"} << "Speech Off" << "Defn Off" << 0 << 0 << false;
    QTest::newRow("look-up on") << QStringList{"TBDictionary"} << "Speech Off" << "Defn On" << 0 << 1 << true;
    QTest::newRow("look-up on, off") << QStringList{"TBDictionary", "TBDictionary"} << "Speech Off" << "Defn Off" << 0 << 0 << false;
    // Speech leaves the panel as it is.
    QTest::newRow("look-up on, speech on") << QStringList{"TBDictionary", "TBSpeak"} << "Speech On" << "Defn Off" << 1 << 0 << true;
    QTest::newRow("speech on, look-up on") << QStringList{"TBSpeak", "TBDictionary"} << "Speech Off" << "Defn On" << 0 << 1 << true;
    // Traced through: look-up on shows the panel, speech on ends look-up but keeps the panel,
    // look-up on ends speech, and look-up off hides the panel. Both modes finish at 0.
    QTest::newRow("look-up on, speech on, look-up on, off")
        << QStringList{"TBDictionary", "TBSpeak", "TBDictionary", "TBDictionary"} << "Speech Off" << "Defn Off" << 0 << 0 << false;
}

void TestToolbar::modeSwitches()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, speakCaption);
    QFETCH(QString, defnCaption);
    QFETCH(int, myspeak);
    QFETCH(int, showDefinition);
    QFETCH(bool, panelVisible);
    // The list and the panel share one column of the window, so the list's height has to change
    // whenever the panel comes or goes.
    QTableWidget *list = w->WordListBox;
    for (const QString &name : clicks)
        click(tb()->findChild<QAction *>(name));
    QCOMPARE(tb()->TBSpeak->text(), speakCaption);
    QCOMPARE(tb()->TBDictionary->text(), defnCaption);
    QCOMPARE(w->myspeak, myspeak);
    QCOMPARE(w->ShowDefinition, showDefinition);
    QCOMPARE(w->HTMLViewerMain->isVisible(), panelVisible);
    // The panel shortens the list to end where it begins; hidden, the list
    // runs down to the status strip again.
    if (panelVisible)
        QCOMPARE(list->y() + list->height(), w->HTMLViewerMain->y());
    else
        QVERIFY(list->y() + list->height() >= w->Rectangle1->y());
    // Never both modes at once.
    QVERIFY(!(w->myspeak == 1 && w->ShowDefinition == 1));
}

void TestToolbar::speechOnSays_data()
{
    QTest::addColumn<QString>("talk");
    QTest::addColumn<bool>("voiceWorks");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("picked text") << "The dog ran" << true << QStringList{"The dog ran"};
    QTest::newRow("underscores dropped") << "The {1}____ ran" << true << QStringList{"The {1} ran"};
    QTest::newRow("nothing picked") << "" << true << QStringList{"Click on the text and I will read to the end of the sentence"};
    // A refused voice means silence, not even the hint. The attempt to set the voice is still
    // recorded, as the check on voicesSet covers this row too.
    QTest::newRow("voice refused") << "The dog ran" << false << QStringList{};
}

void TestToolbar::speechOnSays()
{
    QFETCH(QString, talk);
    QFETCH(bool, voiceWorks);
    QFETCH(QStringList, said);
    // Put in directly in place of a click in the passage, which would leave its picked text in the
    // same field.
    w->talkstring = talk;
    fake->voiceWorks = voiceWorks;
    click(tb()->TBSpeak);
    QCOMPARE(fake->voicesSet, QStringList{"en_US/slt"});
    QCOMPARE(fake->said, said);
    // The mode is on whether or not anything was said.
    QCOMPARE(w->myspeak, 1);
    QCOMPARE(tb()->TBSpeak->text(), QStringLiteral("Speech On"));
}

void TestToolbar::speechOnWhileSpeakingOnlyStops()
{
    // Speaking while the mode is still off: the click turns the mode on, but its one speech action
    // is the stop, so nothing new is said.
    fake->speaking = true;
    click(tb()->TBSpeak);
    QCOMPARE(fake->stops, 1);
    QVERIFY(fake->said.isEmpty());
    QCOMPARE(w->myspeak, 1);
}

void TestToolbar::speechOffStopsSpeaking()
{
    // Right after start the first look-up's text is what speech says.
    QCOMPARE(w->talkstring, QStringLiteral("Cloze Passage"));
    click(tb()->TBSpeak);
    QCOMPARE(fake->said, QStringList{"Cloze Passage"});
    // The fake stays in its speaking state after saying something, which gives the next click
    // something to stop.
    QVERIFY(fake->speaking);
    click(tb()->TBSpeak);
    QCOMPARE(fake->stops, 1);
    QCOMPARE(w->myspeak, 0);
}

void TestToolbar::lookupOffClosesOnlyAnOpenDictionary()
{
    // Switching look-up on and off again must not create the dictionary window just to close it.
    click(tb()->TBDictionary);
    click(tb()->TBDictionary);
    QVERIFY(!DictWnd::exists());

    click(tb()->TBDictionary);
    // Asking for the instance is what opens the window; the button only turns the mode on.
    DictWnd::instance();
    QVERIFY(DictWnd::isOpenAndVisible());
    click(tb()->TBDictionary);
    // Deferred deletion waits for an event loop, and none runs between these lines. Delivering the
    // pending deletes here lets exists() give the final answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DictWnd::exists());
    QCOMPARE(w->ShowDefinition, 0);
}

void TestToolbar::pictureButton()
{
    // The button needs a picture to show and starts disabled, so both are set up here without
    // loading a passage. Only the window and the caption are checked, never the pixels.
    Globals::Clipart = QImage(40, 30, QImage::Format_RGB32);
    tb()->TBGraphic->setEnabled(true);
    click(tb()->TBGraphic);
    QCOMPARE(tb()->TBGraphic->text(), QStringLiteral("Hide Image"));
    QVERIFY(GraphicWnd::isOpenAndVisible());
    click(tb()->TBGraphic);
    QCOMPARE(tb()->TBGraphic->text(), QStringLiteral("Show Image"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!GraphicWnd::exists());

    // Closed by its own close box, as by the button: the caption offers to
    // show it again, and the next click does.
    click(tb()->TBGraphic);
    // Closes the window without the button, so the caption can only be right if the closing itself
    // updates it.
    GraphicWnd::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!GraphicWnd::exists());
    QCOMPARE(tb()->TBGraphic->text(), QStringLiteral("Show Image"));
    click(tb()->TBGraphic);
    QVERIFY(GraphicWnd::isOpenAndVisible());
    QCOMPARE(tb()->TBGraphic->text(), QStringLiteral("Hide Image"));

    // A passage without a picture turns the button off, reading "Hide Image",
    // and closes the window: the button stays as it was set.
    tb()->TBGraphic->setEnabled(false);
    GraphicWnd::closeIfOpen();
    QCOMPARE(tb()->TBGraphic->text(), QStringLiteral("Hide Image"));
}

void TestToolbar::clockButton()
{
    Dialogs::ScriptedProvider dialogs;
    Fixtures::buildPassage(QStringLiteral("The dog ran."), {2});
    // With a passage built and displayed the clock may start; clockButtonWithoutPassageOnlyWarns
    // covers the other case.
    w->UpdateDisplay(true);

    click(tb()->TBTimer);
    QVERIFY(Globals::starttimer);
    // Starting counts one second at once, so ptime goes from 0 to 1 without waiting for a tick.
    QCOMPARE(Globals::ptime, 1);
    QCOMPARE(tb()->TBTimer->text(), QStringLiteral("Clock On"));
    QVERIFY(dialogs.messages.isEmpty());

    // Cancelled stop: runs on, one second more.
    dialogs.messageAnswers << Dialogs::Button::Cancel;
    click(tb()->TBTimer);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Cloze Alert"));
    QCOMPARE(dialogs.messages[0].informative,
             QStringLiteral("Stopping the timer will reset all the words. Are you sure you want to do this?"));
    QVERIFY(dialogs.messages[0].buttons.contains(Dialogs::Button::Cancel));
    QVERIFY(Globals::starttimer);
    QCOMPARE(Globals::ptime, 2);
    QCOMPARE(tb()->TBTimer->text(), QStringLiteral("Clock On"));

    // Confirmed stop.
    dialogs.messageAnswers << Dialogs::Button::OK;
    click(tb()->TBTimer);
    QVERIFY(!Globals::starttimer);
    // Stopping also throws the count away: after the confirmed stop it is 0, not the 2 reached
    // before.
    QCOMPARE(Globals::ptime, 0);
    QCOMPARE(tb()->TBTimer->text(), QStringLiteral("Clock Off"));

    // The result sheet stops the clock without touching the caption; the next
    // click starts it again from the count.
    click(tb()->TBTimer);
    // The caption still reads "Clock On" here, so the next click must go by starttimer and not by
    // the caption. It then counts on from 42 to 43 where a confirmed stop would have given 0.
    Globals::starttimer = false;
    Globals::ptime = 42;
    click(tb()->TBTimer);
    QVERIFY(Globals::starttimer);
    QCOMPARE(Globals::ptime, 43);
    QCOMPARE(tb()->TBTimer->text(), QStringLiteral("Clock On"));
}

void TestToolbar::clockButtonWithoutPassageOnlyWarns()
{
    Dialogs::ScriptedProvider dialogs;
    click(tb()->TBTimer);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Cloze Alert"));
    QCOMPARE(dialogs.messages[0].informative, QStringLiteral("You need to load a Cloze first."));
    // The warning replaces the start entirely: flag, count and caption all keep their initial
    // values.
    QVERIFY(!Globals::starttimer);
    QCOMPARE(Globals::ptime, 0);
    QCOMPARE(tb()->TBTimer->text(), QStringLiteral("Clock Off"));
}

void TestToolbar::formatResetPrint()
{
    Dialogs::ScriptedProvider dialogs;
    click(tb()->TBFormat);
    QCOMPARE(dialogs.execTitles, QStringList{"Change Text Formatting"});

    // A running clock with 30 seconds on it shows the two effects of Reset apart: the count drops
    // to 0 while the clock keeps running.
    Globals::starttimer = true;
    Globals::ptime = 30;
    tb()->TBReset->setEnabled(true);
    click(tb()->TBReset);
    QVERIFY(dialogs.messages.isEmpty()); // no question
    QCOMPARE(Globals::ptime, 0);
    QVERIFY(Globals::starttimer);

    click(tb()->TBPrint);
    // Reset raised no message, so the print notice is the first one recorded. No passage was built
    // in this test, which is why Print has nothing to offer.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Nothing to Print, Open a CLOZE Game first."));
}

void TestToolbar::gameButtonsAndHelp()
{
    Dialogs::ScriptedProvider dialogs;
    App::ClozeModified = false; // else Open Game first asks to save the game
    // Open Game: the game open dialog, cancelled.
    click(tb()->TBGame);
    // With no file answer scripted, the request is recorded and nothing is opened, so the save
    // part below starts from a plain window.
    QCOMPARE(dialogs.files.size(), 1);
    QCOMPARE(dialogs.files[0].kind, Dialogs::FileRequest::Open);
    QCOMPARE(dialogs.files[0].title, QStringLiteral("Select a Saved Vantoli Game file."));

    // Save Game: the save dialog, suggesting the shown file name.
    Fixtures::buildPassage(QStringLiteral("The dog ran."), {2});
    w->UpdateDisplay(true);
    // Enabled by hand, since the button starts disabled and would not take the click.
    tb()->TBSave->setEnabled(true);
    click(tb()->TBSave);
    // The earlier open request is still in the list, so the save request is found at index 1.
    QCOMPARE(dialogs.files.size(), 2);
    QCOMPARE(dialogs.files[1].kind, Dialogs::FileRequest::Save);
    QCOMPARE(dialogs.files[1].title, QStringLiteral("Save Vantoli Game?"));

    // Help: the manual goes to the desktop's viewer.
    Resources::setFolderForTesting(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files"));
    click(tb()->TBHelp);
    // Replaced right after the click and ahead of the checks, because a failing check returns at
    // once and would leave the test folder set for later tests.
    Resources::setFolderForTesting(QString());
    QCOMPARE(dialogs.openedUrls.size(), 1);
    QVERIFY(dialogs.openedUrls[0].isLocalFile());
    QVERIFY(dialogs.openedUrls[0].toLocalFile().endsWith(QStringLiteral(".pdf")));
}

void TestToolbar::disabledItemsAndSpacesDoNothing()
{
    Dialogs::ScriptedProvider dialogs;
    // Any value but 0 would do: a reset sets the count to 0, so a 7 that survives proves that none
    // took place.
    Globals::ptime = 7;
    click(tb()->TBReset); // disabled at start
    QCOMPARE(Globals::ptime, 7);
    QCOMPARE(tb()->TBGraphic->isEnabled(), false);
    click(tb()->TBGraphic);
    QCOMPARE(tb()->TBGraphic->text(), QStringLiteral("Show Image"));
    QVERIFY(!GraphicWnd::exists());
    // Even called directly, a disabled button does nothing.
    w->Toolbar11_Action(tb(), tb()->TBReset);
    QCOMPARE(Globals::ptime, 7);

    // Covers all three kinds of item that are not buttons: fixed space, separator and flexible
    // space. They are passed straight to the handler because they have no button to click.
    for (QAction *a : {tb()->ToolItem5, tb()->ToolItem6, tb()->ToolItem3, tb()->ToolItem4})
        w->Toolbar11_Action(tb(), a);
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(dialogs.execTitles.isEmpty());
    QCOMPARE(w->myspeak, 0);
    QCOMPARE(w->ShowDefinition, 0);
}

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
