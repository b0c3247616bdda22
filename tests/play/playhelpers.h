#pragma once
// Shared steps of the play-window tests: a fresh window on a passage, presses
// on a character of the passage, clicks on a row of the word list.
#include "app/app.h"
#include "model/globals.h"
#include "play/mainwindow.h"
#include "support/fixtures.h"

#include <QLabel>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace Play {

inline QStringList played;
inline int quits = 0;
inline QStringList opened;

// A new main window, shown, with its timers stopped (tests drive them).
inline MainWindow *freshWindow()
{
    if (MainWindow::exists())
        delete MainWindow::instance();
    played.clear();
    quits = 0;
    opened.clear();
    MainWindow::SoundPlayer = [](const QString &name) { played << name; };
    MainWindow::QuitProgram = [] { ++quits; };
    MainWindow::DocumentOpener = [](const QString &path) { opened << path; };
    MainWindow *w = MainWindow::instance();
    w->Timer1->stop();
    w->TimerHideSplash->stop();
    w->TimerShowtoolbar->stop();
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("main window not exposed");
    return w;
}

// A passage built in the model and shown, as after a passage import.
inline MainWindow *windowWithPassage(const QString &text, const QList<int> &blanks,
                                     int order = 0, int hint = 0, int extras = 0)
{
    Fixtures::buildPassage(text, blanks, order, hint, extras);
    Globals::Playsound = true;
    App::ClozeModified = false;
    App::ClozeFile.clear();
    MainWindow *w = freshWindow();
    w->UpdateDisplay(true, false);
    return w;
}

inline QString shown(MainWindow *w) { return w->ClozePassageEditField->toPlainText(); }

// Presses and releases on the right half of the character at 0-based offset k,
// so that the field reports the position just after it.
inline bool pressOn(MainWindow *w, int k, Qt::KeyboardModifiers mods = {})
{
    QTextEdit *e = w->ClozePassageEditField;
    QTextCursor c(e->document());
    c.setPosition(k);
    const QRect a = e->cursorRect(c);
    c.setPosition(k + 1);
    const QRect b = e->cursorRect(c);
    const QPoint pt(a.left() + (b.left() - a.left()) * 3 / 4, a.center().y());
    if (e->cursorForPosition(pt).position() != k + 1)
        return false;
    QTest::mousePress(e->viewport(), Qt::LeftButton, mods, pt);
    QTest::mouseRelease(e->viewport(), Qt::LeftButton, mods, pt);
    return true;
}

inline QStringList column(MainWindow *w, int c)
{
    QStringList out;
    for (int r = 0; r < w->WordListBox->rowCount(); ++r) {
        const QTableWidgetItem *item = w->WordListBox->item(r, c);
        out << (item ? item->text() : QString());
    }
    return out;
}

inline int rowOf(MainWindow *w, const QString &word) { return column(w, 0).indexOf(word); }

inline void clickRow(MainWindow *w, int row)
{
    QTableWidget *t = w->WordListBox;
    const QRect r = t->visualItemRect(t->item(row, 0));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
}

inline void clickWord(MainWindow *w, const QString &word) { clickRow(w, rowOf(w, word)); }

} // namespace Play
