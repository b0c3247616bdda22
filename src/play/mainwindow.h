#pragma once
// The play window: the passage with its blanks, the word list, the strips and
// the toolbar.
#include "model/globals.h"
#include "platform/singleinstance.h"
#include "play/toolbar1.h"

#include <QMainWindow>
#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTextEdit;

class MainWindow : public QMainWindow, public SingleInstance<MainWindow> {
    Q_OBJECT
public:
    MainWindow();

    // Rebuilds the display from the model (rebuild True) or only reshuffles
    // the list under order 2 and refreshes the counters (False).
    void UpdateDisplay(bool rebuild, bool unused = false);
    void DisplayStatus();
    void ResetWords();

    // The picked blank, or none.
    std::shared_ptr<WordToMatchClass> WordToMatch;

    // ---- controls ----
    Toolbar1 *Toolbar11 = nullptr;
    QLabel *AnswerLabel = nullptr;
    QLineEdit *FileNameEditField = nullptr;
    QTableWidget *WordListBox = nullptr;
    QTextEdit *ClozePassageEditField = nullptr;

    // ---- play ----

    // ---- toolbar, speech, look-up, printing ----
};
