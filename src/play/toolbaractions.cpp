// The toolbar's commands, chosen by the clicked item's caption.
#include "app/app.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"
#include "prefs/textformatwindow.h"
#include "prefs/voiceglobals.h"
#include "reports/dictwnd.h"
#include "reports/graphicwnd.h"

#include <QAction>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Does nothing without a synthesizer or while it is silent, so callers need no check of their own.
void stopSpeech()
{
    if (VoiceGlobals::speech && VoiceGlobals::speech->isSpeaking())
        VoiceGlobals::speech->stopSpeaking();
}

} // namespace

// Compares the caption with the known texts from top to bottom, so the first match wins and two
// commands must not share a text. Captions double as state: the switching branches rewrite them,
// and the next click then takes the opposite branch. A caption that matches nothing is ignored.
void MainWindow::Toolbar11_Action(Toolbar1 *toolbar, QAction *item)
{
    if (!toolbar || !item || !item->isEnabled())
        return;
    const QString caption = item->text();

    if (caption == App::kTBOpenGame()) {
        App::OpenClozeGameFile();
    } else if (caption == App::kTBSaveGame()) {
        App::SaveClozeGameFile();
    } else if (caption == App::kTBPrint()) {
        PrintRequest();
    } else if (caption == App::kTBFormat()) {
        Dialogs::provider().exec(TextFormatWindow::instance());
        // Each opening starts from a fresh sheet.
        TextFormatWindow::closeIfOpen();
    } else if (caption == App::kTBReset()) {
        ResetWords();
        Globals::ptime = 0;
        // The answers given so far are gone: closing asks before that is kept.
        App::ClozeModified = true;
    } else if (caption == App::kTBClockOff() || caption == App::kTBClockOn()) {
        TimerCommand();
    } else if (caption == App::kTBSpeakOn()) {
        // The caption shows the current state, so clicking the "on" text switches speech off.
        // Speech and look-up exclude each other, and GetWord and GetURL test the flags, not the
        // captions; a change here must keep both captions and both flags in step.
        toolbar->TBDictionary->setText(App::kTBDictionaryOff());
        toolbar->TBSpeak->setText(App::kTBSpeakOff());
        ShowDefinition = 0;
        myspeak = 0;
        stopSpeech();
    } else if (caption == App::kTBSpeakOff()) {
        toolbar->TBDictionary->setText(App::kTBDictionaryOff());
        toolbar->TBSpeak->setText(App::kTBSpeakOn());
        ShowDefinition = 0;
        myspeak = 1;
        // Underscores are cut from a copy, and talkstring keeps them.
        QString text = talkstring;
        text.remove(QLatin1Char('_'));
        // SpeakOrStop stops speech that is already running instead of starting this text.
        SpeakOrStop(talkstring.isEmpty() ? App::kMsgSpeak() : text);
    } else if (caption == App::kTBDictionaryOff()) {
        toolbar->TBDictionary->setText(App::kTBDictionaryOn());
        toolbar->TBSpeak->setText(App::kTBSpeakOff());
        ShowDefinition = 1;
        myspeak = 0;
        // Look-up mode can be switched on before the panel has been created.
        if (HTMLViewerMain) {
            HTMLViewerMain->show();
            // The list ends where the panel begins.
            if (HTMLViewerMain->parentWidget() == WordListBox->parentWidget()
                && HTMLViewerMain->y() > WordListBox->y())
                WordListBox->resize(WordListBox->width(), HTMLViewerMain->y() - WordListBox->y());
        }
    } else if (caption == App::kTBDictionaryOn()) {
        toolbar->TBDictionary->setText(App::kTBDictionaryOff());
        toolbar->TBSpeak->setText(App::kTBSpeakOff());
        ShowDefinition = 0;
        myspeak = 0;
        if (HTMLViewerMain)
            HTMLViewerMain->hide();
        // Before the window has ever been sized the full height is not known yet.
        if (WordListBoxBottom > 0)
            WordListBox->resize(WordListBox->width(), int(WordListBoxBottom));
        // A double-click in the word list opens this window in look-up mode, so it goes when the
        // mode ends.
        if (DictWnd::isOpenAndVisible())
            DictWnd::instance()->close();
    } else if (caption == App::kGraphicOff()) {
        // Unlike the speech caption, this one names what the next click does: kGraphicOff is set
        // when the window is shown.
        toolbar->TBGraphic->setText(App::kGraphicOn());
        GraphicWnd::closeIfOpen();
    } else if (caption == App::kGraphicOn()) {
        toolbar->TBGraphic->setText(App::kGraphicOff());
        GraphicWnd::instance()->show();
    } else if (caption == App::kTBHelp()) {
        App::HelpPlayerHelp_Action();
    }
}
