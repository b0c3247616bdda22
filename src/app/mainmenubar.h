#pragma once
// The program's menu bar, built in code. Every node (menu, submenu, item,
// separator) is a QAction whose objectName is its name; a chosen item runs the
// handler registered with App under that name. "AutoEnabled" is kept as a
// dynamic property of each node.
#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The one bar; made on first use, and again if the window holding it was destroyed.
    static MainMenuBar *instance();
    static bool exists();

    // Items reached by name, looked up afresh in the application's bar on every call.
    static QAction *AppleAboutVantoli();
    static QAction *HelpPlayerHelp();
    static QAction *ClozeResetAnswers();
    static QAction *FileOpenCloze();
    static QAction *FileSave();
    static QAction *FileOpenSavedGame();

    // The node named name anywhere in this bar, or nullptr.
    QAction *item(const QString &name) const;

    // "Cmd+N" as the key sequence of this platform: Cmd is Ctrl.
    static QKeySequence shortcutFor(const QString &cmdText);

    // Enables what the platform enables before a menu opens: items with
    // AutoEnabled set whose command has a handler, and the clipboard items
    // while the focused control can answer them.
    void autoEnable();

private:
    MainMenuBar();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

    QMenu *addMenuNode(QWidget *parent, const QString &name, const QString &caption, bool autoEnabled);
    QAction *addItemNode(QMenu *menu, const QString &name, const QString &caption,
                         const QString &shortcut, bool autoEnabled);
    void addSeparatorNode(QMenu *menu, const QString &name, bool autoEnabled);

    static inline QPointer<MainMenuBar> s_instance;
};
