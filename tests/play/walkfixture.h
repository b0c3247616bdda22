#pragma once
// A main window with a passage shown, and a click at a character position.
#include "fakespeech.h"

#include "model/globals.h"
#include "platform/speech.h"
#include "platform/webview.h"
#include "play/mainwindow.h"
#include "prefs/voiceglobals.h"
#include "reports/dictwnd.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

struct PassageWindow {
    MainWindow *w = nullptr;
    FakeSpeech *speech = nullptr;

    static void setUpRun()
    {
        SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
        WebView::setRecordOnlyForTesting(true);
    }

    void open()
    {
        Globals::ResetAllForTesting();
        w = MainWindow::instance();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->resize(1600, 1000);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        speech = new FakeSpeech(w);
        VoiceGlobals::speech = speech;
        VoiceGlobals::defaultvoicename = QStringLiteral("en_US/slt");
    }

    void close()
    {
        DictWnd::closeIfOpen();
        delete w;
        w = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void show(const QString &text) { w->ClozePassageEditField->setPlainText(text); }

    // A point inside the character that starts at position p (or just past the
    // end for p at the end of the text).
    QPoint at(int p) const
    {
        QTextCursor c(w->ClozePassageEditField->document());
        c.setPosition(p);
        const QRect r = w->ClozePassageEditField->cursorRect(c);
        return QPoint(r.x() + 1, r.center().y());
    }

    QString selection() const { return w->ClozePassageEditField->textCursor().selectedText(); }
};
