#pragma once
// The play window: the passage with its blanks, the word list, the strips and
// the toolbar.
#include "model/globals.h"
#include "platform/singleinstance.h"
#include "play/toolbar1.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTextEdit;
class QTimer;
class StripRect;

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
    // Header strip
    StripRect *Rectangle3 = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *IncorrectLabel = nullptr;
    QLabel *DoneMessageLabel = nullptr;
    QLabel *WordsLeftLabel = nullptr;
    // Status strip
    StripRect *Rectangle1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *TotalWordsEditField = nullptr;
    StripRect *Rectangle2 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *RandomLabel = nullptr;
    QLineEdit *DummyWordLabel = nullptr;
    // The look-up panel's place below the word list (hidden until look-up mode).
    QWidget *HTMLViewerMain = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *TimerHideSplash = nullptr;
    QTimer *TimerShowSplash = nullptr;
    QTimer *TimerShowtoolbar = nullptr;

    bool StartupFinished = false;
    List<QString> DummyWords;
    QString talkstring;
    bool grabtext = false;
    int myspeak = 0;
    int ShowDefinition = 0;
    int WordListBoxBottom = 0;

    void DisplayCloze();
    void LoadTaggedWords();
    void GetDummyWords();
    void RandomizeTaggedWords();
    void AlphabetizeTaggedWords();
    bool IsAnswer(const QString &word) const;
    bool IsDummy(const QString &word) const;
    bool IsCorrect(const QString &word) const;

    bool ClozePassageEditField_MouseDown(int x, int y);
    void ClozePassageEditField_MouseUp(int x, int y);
    void ClozePassageEditField_SelChange();
    void ClozePassageEditField_LostFocus();
    bool WordListBox_CellClick(int row, int column);

    void Timer1_Action();
    // The toolbar's clock button, whichever caption it shows.
    void TimerCommand();
    void TimerShowSplash_Action();
    void TimerHideSplash_Action();
    void TimerShowtoolbar_Action();

    void Event_Open();
    void Event_Activate();
    // True keeps the window open.
    bool Event_CancelClose();
    void Event_Close();
    void Event_Resized();
    void Event_DropObject(const QStringList &files);

    // Speech and look-up on a press in the passage (filled in with speech).
    void GetWord(int x, int y);
    void GetURL(int x, int y);

    // Plays a sound of the resources folder by file name; a missing one is skipped.
    static void PlaySound(const QString &fileName);
    // Tests replace what plays a sound, and what quits the program.
    static inline std::function<void(const QString &)> SoundPlayer;
    static inline std::function<void()> QuitProgram;
    static inline std::function<void(const QString &)> DocumentOpener;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Content = nullptr;
    bool m_mouseUpWanted = false;
    Qt::KeyboardModifiers m_pressModifiers;
    void createControls();
    void setTextColour(QWidget *w, const QColor &c);

public:
    // ---- toolbar, speech, look-up, printing ----
};
