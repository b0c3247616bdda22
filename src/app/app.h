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

    // ---- start-up, menus, documents from the desktop ----

    // ---- resources, examples, help, About ----

private:
    App() = default;
};
