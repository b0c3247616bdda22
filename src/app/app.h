#pragma once
// The application object: one for the whole run. Its state and operations are
// class-level, so every window reaches them as App::Name.
#include "formats/passageformat.h"
#include "model/texts.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class MainMenuBar;
class QIcon;
class QPrinter;
class QWidget;

class App : public QObject, public AppTexts {
    Q_OBJECT
public:
    // The one application object (created on first use).
    static App *instance();

    // Version data, part of the passage-file format ("Vantoli v" + major).
    static constexpr int MajorVersion = VANTOLI_VERSION_MAJOR;
    static constexpr int MinorVersion = VANTOLI_VERSION_MINOR;
    static constexpr int BugVersion = VANTOLI_VERSION_PATCH;

    // The passage or game changed since it was loaded or saved.
    static inline bool ClozeModified = false;
    // The passage file last opened through Import Cloze or from the desktop; empty: none.
    static inline QString ClozeFile;

    // ---- passage and game files ----
    // Empties the passage and game before a load; every loader calls it first.
    static void NewCloze();
    // Reads a passage into the reset model, or shows why not; afterwards
    // Globals::ClozeLoaded tells whether a passage was read.
    static void LoadCloze(const QString &path);
    // LoadCloze's two halves. The file read without a word to the user (a
    // file that cannot be opened is Damaged, which has the same message)...
    static PassageFormat::Result ReadClozeFile(const QString &path, PassageRecord &record);
    // ...and a passage read whole put into the reset model, with its picture.
    static void TakeCloze(const PassageRecord &record);
    static QString GetVersion();
    // True when the game was written; on failure the previous file is untouched.
    static bool SaveClozeGame(const QString &path);
    // True when a game was read; a file that cannot be opened changes nothing.
    static bool LoadClozeGame(const QString &path);
    static void OpenClozeFile(bool unused = false);
    // True when the game was saved (false: cancelled or failed).
    static bool SaveClozeGameFile();
    // Asked before anything replaces the running game or the main window
    // closes: while the game is changed, "Save Cloze Passage?" (or "Save file
    // <name> first?") with Yes, No and Cancel. True to go on: nothing changed,
    // No, or Yes and the game saved. False keeps everything: Cancel, or Yes and
    // the save cancelled or failed.
    static bool SaveChangedGameFirst(QWidget *parent = nullptr);
    static void OpenClozeGameFile();

    // ---- start-up, menus, documents from the desktop ----
    static QString ShortVersion(); // "3.1.5"
    // The program's icon in every size drawn for it; every window carries it.
    static QIcon ProgramIcon();
    // The game file to save to without a dialog; nothing sets it, so a save always asks.
    static inline QString ClozeGameFile;

    // The whole start-up: file types, application object, menu bar and handlers,
    // the main window, Event_Open, then each document given on the command line.
    // A passage with blanks named first is read before the window first shows
    // and set into it then, so that it is laid out once, at the window's size.
    static void Startup(const QStringList &documents);
    static void EarlyStartup();
    static void LateStartup();
    // The first screen's usable area; a test may replace it.
    static inline std::function<QRect()> UsableArea;
    // The main window's frame, title bar included, for a usable area.
    static QRect MainWindowFrame(const QRect &usable);

    static MainMenuBar *MenuBar();
    // Menu commands are dispatched by item name to the handler registered under it.
    static void ApplicationAddMenuHandlers();
    static void AddMenuHandler(const QString &name, std::function<bool()> handler);
    static QStringList MenuHandlerNames(); // in registration order
    // Runs the handler registered under name; false when there is none.
    static bool HandleMenuCommand(const QString &name);
    // Asks for the menus to be brought up to date (runs Event_EnableMenuItems).
    static void RefreshMenuBar();
    // The quit item: through the main window's close, so its save question runs.
    static void QuitApplication();
    // The program's loop, after Startup; returns the exit code. A quit asked
    // during start-up, which Qt drops, ends it at once.
    static int Run();


    static void Event_Open();
    static void Event_EnableMenuItems();
    static void Event_OpenDocument(const QString &path);
    enum class DocumentKind { None, Game, Passage };
    // Told apart by the file's name alone: ".vtg" anywhere (tested first), then ".vtp".
    static DocumentKind KindOfDocument(const QString &fileName);

    static bool FileNew_Action();
    static bool FileOpenSavedGame_Action();
    static bool FileSave_Action();
    static bool FileOpenCloze_Action();
    static bool FilePageSetup_Action();
    static bool FilePrint_Action();
    static bool EditPreferences_Action();
    static bool ClozeResetAnswers_Action();
    static bool FontItem_Action();
    static bool OptionsOpenDictionaryWindow_Action();
    // Registered under names no item carries; nothing reaches them.
    static bool FileSaveCloze_Action();
    static bool FileSaveClozeAs_Action();
    static bool FileImportOldClozeFiles_Action();

    // ---- resources, examples, help, About ----
    static void EnglishExample1_Action();
    static void EnglishExample2_Action();
    static void FrenchExample1_Action();
    static void FrenchExample2_Action();
    static void GermanExample1_Action();
    static void GermanExample2_Action();
    static void SpanishExample1_Action();
    static void SpanishExample2_Action();
    static void HelpPlayerHelp_Action();
    static void AppleAboutVantoli_Action();
    // The rest of the version data, shown by the About window.
    static constexpr int StageCode = 3; // 0 dev, 1 alpha, 2 beta, 3 final candidate
    static constexpr int NonReleaseVersion = 0;
    // Replaces the passage by an example of the resources folder, shown under
    // shownName; a missing file changes nothing but the language code.
    static void OpenExample(const QString &fileName, const QString &shownName);
    // The manual's file name for a language code as Globals::FindLocale gives it.
    static QString HelpManualFileName(const QString &languageCode);
    // Opens the manual of the user's language with the desktop's PDF viewer;
    // a missing manual does nothing. The toolbar's Help runs the same.
    static void OpenHelpManual();

private:
    App() = default;
};
