/*
 * Builds the menu bar and ties each item to its command through the item's object name. Choosing
 * an item passes that name to App::HandleMenuCommand, while Cut, Copy and Paste also act on the
 * focused control and Quit also calls App::QuitApplication. Opening a top-level menu first runs
 * autoEnable, which compares the names with the registered handlers, and then the application's
 * own enabling. Renaming an item therefore cuts it off from its handler unless both change
 * together.
 */
#include "app/mainmenubar.h"

#include "app/app.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWebEngineView>

namespace {

// Dynamic property set on every menu, item and separator when it is made; autoEnable reads it
// back.
const char *const kAutoEnabled = "AutoEnabled";

// The values index the tables of signatures, page actions and method names below, so all of them
// must keep this order.
enum class EditCommand { Cut, Copy, Paste };

// The nearest control, from the focused one outwards, that answers the command.
QObject *editTarget(EditCommand command)
{
    static const char *const signatures[] = {"cut()", "copy()", "paste()"};
    // Focus may rest on a child inside a compound control or web view, so the search climbs
    // through the parents. It ends at the window, so a command cannot reach a control in another
    // window.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QWebEngineView *>(w))
            return w;
        // The lookup goes by signature and needs no list of control classes: any widget with a
        // matching cut(), copy() or paste() qualifies.
        if (w->metaObject()->indexOfMethod(signatures[int(command)]) >= 0) {
            // A read-only control only copies.
            if (command != EditCommand::Copy && w->property("readOnly").toBool())
                return nullptr;
            // A read-only control ends the search above instead of passing Cut or Paste on to an
            // enclosing widget.
            return w;
        }
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Cut, Copy and Paste have no handler of the program: the focused text control
// or web view carries them out itself.
void runEditCommand(EditCommand command)
{
    // Looked up again when the command runs, since focus may have moved after the menus were last
    // enabled.
    QObject *target = editTarget(command);
    if (!target)
        return;
    if (auto *view = qobject_cast<QWebEngineView *>(target)) {
        static const QWebEnginePage::WebAction actions[] = {QWebEnginePage::Cut, QWebEnginePage::Copy,
                                                             QWebEnginePage::Paste};
        view->triggerPageAction(actions[int(command)]);
        return;
    }
    static const char *const names[] = {"cut", "copy", "paste"};
    // Invoked by bare name, whereas the lookup in editTarget needs the parentheses.
    QMetaObject::invokeMethod(target, names[int(command)]);
}

} // namespace

// The pointer is set only after the constructor returns, so nothing run during construction may
// call instance(): it would start building a second bar.
MainMenuBar *MainMenuBar::instance()
{
    if (!s_instance)
        s_instance = new MainMenuBar();
    return s_instance;
}

bool MainMenuBar::exists() { return !s_instance.isNull(); }

MainMenuBar::MainMenuBar() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // The order of these calls is the order of the menus on the bar: File, Edit, Options,
    // Examples, Help.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

QKeySequence MainMenuBar::shortcutFor(const QString &cmdText)
{
    QString text = cmdText;
    // Only the three letters are replaced and the plus sign stays: "Cmd+N" becomes "Ctrl+N". On
    // macOS Qt maps Ctrl to the Command key.
    if (text.startsWith(QLatin1String("Cmd+")))
        text.replace(0, 3, QStringLiteral("Ctrl"));
    return QKeySequence(text, QKeySequence::PortableText);
}

QMenu *MainMenuBar::addMenuNode(QWidget *parent, const QString &name, const QString &caption,
                                bool autoEnabled)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    QAction *node = menu->menuAction();
    // The menu and its action share one name, so item() finds a menu's action just as it finds an
    // ordinary item.
    node->setObjectName(name);
    node->setProperty(kAutoEnabled, autoEnabled);
    node->setVisible(true);
    // A QMenu as parent makes this a submenu; any other parent puts it on the bar. Only menus on
    // the bar start the enabling, which covers their submenus too.
    if (auto *parentMenu = qobject_cast<QMenu *>(parent)) {
        parentMenu->addMenu(menu);
    } else {
        addMenu(menu);
        // Opening a menu runs the enabling, as the platform's menus do.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            // autoEnable goes first because it switches items on broadly; whatever the
            // application's step then sets is what the user sees.
            autoEnable();
            App::Event_EnableMenuItems();
        });
    }
    return menu;
}

QAction *MainMenuBar::addItemNode(QMenu *menu, const QString &name, const QString &caption,
                                  const QString &shortcut, bool autoEnabled)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(name);
    item->setProperty(kAutoEnabled, autoEnabled);
    item->setVisible(true);
    if (!shortcut.isEmpty())
        item->setShortcut(shortcutFor(shortcut));
    menu->addAction(item);
    // The name is captured by value because the connection outlives this call.
    connect(item, &QAction::triggered, this, [name] { App::HandleMenuCommand(name); });
    return item;
}

void MainMenuBar::addSeparatorNode(QMenu *menu, const QString &name, bool autoEnabled)
{
    auto *sep = new QAction(menu);
    sep->setSeparator(true);
    sep->setObjectName(name);
    sep->setProperty(kAutoEnabled, autoEnabled);
    sep->setVisible(true);
    menu->addAction(sep);
}

void MainMenuBar::Untitled0()
{
    QMenu *m = addMenuNode(this, QStringLiteral("FileMenu"), App::kFile(), false);
    addItemNode(m, QStringLiteral("FileNew"), App::kNew(), QStringLiteral("Cmd+N"), true);
    addItemNode(m, QStringLiteral("FileOpenSavedGame"), App::kFileOpenGame(), QStringLiteral("Cmd+O"), true);
    addItemNode(m, QStringLiteral("FileSave"), App::kFileSaveGame(), QStringLiteral("Cmd+S"), true);
    addSeparatorNode(m, QStringLiteral("UntitledMenu3"), true);
    addItemNode(m, QStringLiteral("FileOpenCloze"), App::kFileImportCloze(), QStringLiteral("Cmd+I"), true);
    addSeparatorNode(m, QStringLiteral("UntitledSeparator"), true);
    addItemNode(m, QStringLiteral("FilePageSetup"), App::kFilePageSetup(), QString(), true);
    addItemNode(m, QStringLiteral("FilePrint"), App::kFilePrint(), QStringLiteral("Cmd+P"), true);
    addSeparatorNode(m, QStringLiteral("UntitledMenu2"), true);
    QAction *quit = addItemNode(m, QStringLiteral("FileQuit"), App::kFileQuit(), QStringLiteral("Cmd+Q"), true);
    quit->setMenuRole(QAction::QuitRole);
    // This is a second connection beside the one made in addItemNode. A handler registered under
    // FileQuit would run as well, before this one.
    connect(quit, &QAction::triggered, this, [] { App::QuitApplication(); });
}

void MainMenuBar::Untitled1()
{
    QMenu *m = addMenuNode(this, QStringLiteral("EditMenu"), App::kEdit(), false);
    // The three edit items are made with automatic enabling off, because autoEnable decides them
    // by focus and not by handler.
    QAction *cut = addItemNode(m, QStringLiteral("EditCut"), App::kEditCut(), QStringLiteral("Cmd+X"), false);
    QAction *copy = addItemNode(m, QStringLiteral("EditCopy"), App::kEditCopy(), QStringLiteral("Cmd+C"), false);
    QAction *paste = addItemNode(m, QStringLiteral("EditPaste"), App::kEditPaste(), QStringLiteral("Cmd+V"), false);
    connect(cut, &QAction::triggered, this, [] { runEditCommand(EditCommand::Cut); });
    connect(copy, &QAction::triggered, this, [] { runEditCommand(EditCommand::Copy); });
    connect(paste, &QAction::triggered, this, [] { runEditCommand(EditCommand::Paste); });
    addSeparatorNode(m, QStringLiteral("UntitledMenu0"), false);
    QAction *prefs = addItemNode(m, QStringLiteral("EditPreferences"), App::kPreferences(),
                                 QStringLiteral("Cmd+,"), true);
    prefs->setMenuRole(QAction::PreferencesRole);
}

void MainMenuBar::Untitled2()
{
    QMenu *m = addMenuNode(this, QStringLiteral("ClozeEditMenu"), App::kOptions(), false);
    addItemNode(m, QStringLiteral("ClozeResetAnswers"), App::kOptionsReset(), QStringLiteral("Cmd+R"), true);
    addItemNode(m, QStringLiteral("FontItem"), App::kTBFormat(), QStringLiteral("Cmd+F"), true);
    addSeparatorNode(m, QStringLiteral("UntitledSeparator1"), true);
    addItemNode(m, QStringLiteral("OptionsOpenDictionaryWindow"), QStringLiteral("Open Dictionary Window"),
                QString(), true);
}

void MainMenuBar::Untitled3()
{
    QMenu *m = addMenuNode(this, QStringLiteral("ExamplesMenu"), App::kLanguageExamples(), true);
    const struct {
        const char *submenu;
        QString caption;
        const char *language;
    } languages[] = {
        {"FrenchItem", App::kLanguageFrench(), "French"},
        {"GermanItem", App::kLanguageGerman(), "German"},
        {"SpanishItem", App::kLanguageSpanish(), "Spanish"},
        {"EnglishItem", App::kLanguageEnglish(), "English"},
    };
    for (const auto &l : languages) {
        QMenu *sub = addMenuNode(m, QLatin1String(l.submenu), l.caption, true);
        // Joins the parts into the command name: "French" gives "FrenchExample1" and
        // "FrenchExample2". These must equal the names the handlers are registered under.
        const QString base = QLatin1String(l.language) + QStringLiteral("Example");
        addItemNode(sub, base + QLatin1Char('1'), QStringLiteral("1"), QString(), true);
        addItemNode(sub, base + QLatin1Char('2'), QStringLiteral("2"), QString(), true);
    }
}

void MainMenuBar::Untitled4()
{
    QMenu *m = addMenuNode(this, QStringLiteral("HelpMenu"), App::kHelp(), true);
    addItemNode(m, QStringLiteral("HelpPlayerHelp"), App::kMenuHelp(), QStringLiteral("Cmd+?"), true);
    addSeparatorNode(m, QStringLiteral("UntitledSeparator0"), true);
    QAction *about = addItemNode(m, QStringLiteral("AppleAboutVantoli"), App::kAbout(), QString(), true);
    // The role lets Qt move the item to the application menu on macOS, as with Preferences and
    // Quit.
    about->setMenuRole(QAction::AboutRole);
}

// Searches the whole tree below the bar, submenus included, and gives null for an unknown name, so
// callers must be ready for that.
QAction *MainMenuBar::item(const QString &name) const
{
    for (QAction *a : findChildren<QAction *>(name)) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

// The edit items are switched both on and off here, while the others are only ever switched on. An
// item that should stay disabled must be disabled again after each run, which is why the
// application's step follows.
void MainMenuBar::autoEnable()
{
    const QStringList handled = App::MenuHandlerNames();
    for (QAction *a : findChildren<QAction *>()) {
        const QString name = a->objectName();
        if (name.isEmpty() || a->isSeparator())
            continue;
        if (name == QLatin1String("EditCut"))
            a->setEnabled(editTarget(EditCommand::Cut) != nullptr);
        else if (name == QLatin1String("EditCopy"))
            a->setEnabled(editTarget(EditCommand::Copy) != nullptr);
        else if (name == QLatin1String("EditPaste"))
            a->setEnabled(editTarget(EditCommand::Paste) != nullptr);
        else if (a->property(kAutoEnabled).toBool()
                 && (a->menu() || a->menuRole() == QAction::QuitRole || handled.contains(name)))
            a->setEnabled(true);
    }
}

// These shortcuts search by name on each call, so they return null if the item has been renamed.
QAction *MainMenuBar::AppleAboutVantoli() { return App::MenuBar()->item(QStringLiteral("AppleAboutVantoli")); }
QAction *MainMenuBar::HelpPlayerHelp() { return App::MenuBar()->item(QStringLiteral("HelpPlayerHelp")); }
QAction *MainMenuBar::ClozeResetAnswers() { return App::MenuBar()->item(QStringLiteral("ClozeResetAnswers")); }
QAction *MainMenuBar::FileOpenCloze() { return App::MenuBar()->item(QStringLiteral("FileOpenCloze")); }
QAction *MainMenuBar::FileSave() { return App::MenuBar()->item(QStringLiteral("FileSave")); }
QAction *MainMenuBar::FileOpenSavedGame() { return App::MenuBar()->item(QStringLiteral("FileOpenSavedGame")); }
