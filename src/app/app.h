#pragma once
// The application object: one for the whole run. Its state and operations are
// class-level, so every window reaches them as App::Name.
#include "model/texts.h"

#include <QObject>
#include <QString>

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
    static void NewCloze();
    static void LoadCloze(const QString &path);
    static QString GetVersion();
    // True when the game was written; on failure the previous file is untouched.
    static bool SaveClozeGame(const QString &path);
    // True when a game was read; a file that cannot be opened changes nothing.
    static bool LoadClozeGame(const QString &path);
    static void OpenClozeFile(bool unused = false);
    // True when the game was saved (false: cancelled or failed).
    static bool SaveClozeGameFile();
    static void OpenClozeGameFile();

    // ---- start-up, menus, documents from the desktop ----
    static void Event_Open();
    static void Event_EnableMenuItems();
    static void Event_OpenDocument(const QString &path);
    static void FileNew_Action();
    static void FileOpenSavedGame_Action();
    static void FileSave_Action();
    static void FileOpenCloze_Action();
    static void FilePageSetup_Action();
    static void FilePrint_Action();
    static void EditPreferences_Action();
    static void ClozeResetAnswers_Action();
    static void FontItem_Action();
    static void OptionsOpenDictionaryWindow_Action();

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
