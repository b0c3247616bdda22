#pragma once
// What the benchmarks share: the words their texts are made of, and the main
// window made ready to be timed (its timers stopped, shown, painted).
#include "play/mainwindow.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

namespace Bench {

inline const char *const kVocabulary[] = {
    "river", "school", "bridge", "water", "children", "teacher", "valley", "meadow", "farmer",
    "sheep",  "spring", "branch", "window", "garden", "market", "village", "morning", "evening",
    "winter", "summer", "story",  "letter", "basket", "orchard", "harbour", "lantern", "kitchen",
    "forest", "mountain", "island", "blue",  "green",  "quiet",   "bright",  "slowly",  "often",
    "under",  "across", "behind", "beside", "carried", "watched", "painted", "followed", "opened"};
inline constexpr int kVocabularySize = int(sizeof(kVocabulary) / sizeof(kVocabulary[0]));

// The main window with its start-up timers stopped, so that no splash or
// toolbar step lands inside a timed part.
inline MainWindow *window()
{
    MainWindow *w = MainWindow::instance();
    w->Timer1->stop();
    w->TimerHideSplash->stop();
    w->TimerShowtoolbar->stop();
    if (!w->isVisible())
        w->show();
    return w;
}

// Until the passage and the word list could be seen: pending layout run, both painted.
inline void paintMain(MainWindow *w)
{
    QCoreApplication::processEvents();
    w->ClozePassageEditField->viewport()->repaint();
    w->WordListBox->viewport()->repaint();
}

// Runs what is queued (posted events, deferred deletes, timers due), so that
// no timed part pays for work left by the part before it.
inline void drain()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace Bench
