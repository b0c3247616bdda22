#pragma once
// The play window: the passage with its blanks, the word list, the strips and
// the toolbar.
#include "model/globals.h"
#include "platform/singleinstance.h"
#include "play/toolbar1.h"

#include <QFont>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class WebView;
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

    // The passage's font as last applied in this run: "System" and 0 until a
    // font is applied (Qt's own font never says so).
    QString PassageFontFamily() const { return m_passageFontFamily; }
    double PassageFontSize() const { return m_passageFontSize; }
    // The passage takes family and size (pixels on screen; 0 or less: the
    // default size), the word list the family at 14 below size 18, else 18.
    void ApplyPassageFont(const QString &family, double size);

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
    QTimer *Timer1 = nullptr;
    QTimer *TimerHideSplash = nullptr;
    QTimer *TimerShowSplash = nullptr;
    QTimer *TimerShowtoolbar = nullptr;

    bool StartupFinished = false;
    List<QString> DummyWords;
    bool grabtext = false;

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
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_passageFontFamily = QStringLiteral("System");
    double m_passageFontSize = 0;
    // The fonts the passage and the list had before any was applied: a size of 0 keeps theirs.
    bool m_layoutFontsKept = false;
    QFont m_layoutPassageFont;
    QFont m_layoutListFont;
    QWidget *Content = nullptr;
    bool m_painted = false;
    bool m_mouseUpWanted = false;
    Qt::KeyboardModifiers m_pressModifiers;
    void createControls();
    void setTextColour(QWidget *w, const QColor &c);
    // Sizes that follow the fonts the controls are given: counters wide
    // enough for five digits, word-list rows high enough for their words.
    void fitCounters();
    void fitWordListRows();
    // The passage's selection shows only while the passage has the focus.
    void hideInactiveSelection();

public:
    // ---- toolbar, speech, look-up, printing ----
    // A click on a toolbar item, dispatched on its caption.
    void Toolbar11_Action(Toolbar1 *toolbar, QAction *item);
    // File > Print and the toolbar's Print: checks, asks, then the name sheet.
    void PrintRequest();
    // Prints the passage under its title and the player's name.
    void PrintCloze();
    // A click in the passage at (x, y): the sentence, spoken in speech mode.
    void GetWord(int x, int y);
    // A click in the passage at (x, y) in look-up mode: the word, looked up.
    void GetURL(int x, int y);
    void WordListBox_DoubleClick();
    // Puts the look-up panel into the HTMLViewerMain placeholder (the layout calls it).
    void CreateLookupPanel();
    // Connects the toolbar's clicks and the word list's double-click.
    void ConnectToolbarAndList();
    void HTMLViewerMain_Open();
    void HTMLViewerMain_DocumentComplete(const QString &url);
    void HTMLViewerMain_Error(qint64 code, const QString &message);

    // The look-up address of a word; its base (scheme and host) is a build
    // setting that only tests replace.
    static QString LookupAddress(const QString &word);
    static QString LookupBase();
    static void SetLookupBaseForTesting(const QString &base);

    // The text last picked for speaking or looking up.
    QString talkstring;
    qint64 myspeak = 0;        // 1 while speech mode is on
    qint64 ShowDefinition = 0; // 1 while look-up mode is on
    // The web view inside the look-up panel.
    WebView *LookupView = nullptr;
    // The look-up panel (hidden until look-up mode) and the word list's full
    // height; the play window's layout owns both.
    QWidget *HTMLViewerMain = nullptr;
    qint64 WordListBoxBottom = 0;

private:
    enum class Walk { Sentence, Word };
    // Selects the clicked sentence or word in the passage, sets talkstring and
    // returns whether the selection begins on a blank.
    bool SelectionWalk(int x, int y, Walk walk);
    void SpeakOrStop(const QString &text);
    void LoadLookup(const QString &address);
    // Whether the panel was asked for a look-up of the player's own; until
    // then it holds only the page loaded by itself, whose failure is no news.
    bool m_ownLookupAsked = false;
};
