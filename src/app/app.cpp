#include "app/app.h"
#include "platform/printsetup.h"

#include "app/filetypegroup1.h"
#include "app/mainmenubar.h"
#include "editor/importclozewnd.h"
#include "editor/playeroptionswindow.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/windowplacement.h"
#include "play/mainwindow.h"
#include "play/toolbar1.h"
#include "prefs/preferences.h"
#include "prefs/preferencewnd1.h"
#include "prefs/textformatwindow.h"
#include "reports/dictwnd.h"
#include "reports/graphicwnd.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <future>
#include <optional>
#include <type_traits>

App *App::instance()
{
    static App *app = new App();
    return app;
}

QIcon App::ProgramIcon()
{
    // Compiled into the static library with nothing referring to it.
    static const bool registered = [] {
        Q_INIT_RESOURCE(appicon);
        return true;
    }();
    Q_UNUSED(registered);
    QIcon icon;
    for (int px : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/appicon/%1.png").arg(px), QSize(px, px));
    return icon;
}

QString App::ShortVersion()
{
    return QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

namespace {

QList<QPair<QString, std::function<bool()>>> &handlers()
{
    static QList<QPair<QString, std::function<bool()>>> list;
    return list;
}

// A handler that reports result, or the function's own answer where it gives one.
template <typename F>
std::function<bool()> reporting(F f, bool result)
{
    return [f, result] {
        if constexpr (std::is_same_v<decltype(f()), bool>) {
            (void)result;
            return f();
        } else {
            f();
            return result;
        }
    };
}

void attachMenuBar(MainWindow *w)
{
    MainMenuBar *bar = App::MenuBar();
    if (w->menuWidget() != bar)
        w->setMenuBar(bar);
}

// A sheet shown modally within the main window.
void showModalWithin(QDialog *dialog)
{
    QPointer<QDialog> guard(dialog);
    MainWindow *w = MainWindow::instance();
    if (dialog->parentWidget() != w)
        dialog->setParent(w, dialog->windowFlags());
    dialog->setWindowModality(Qt::WindowModal);
    Dialogs::provider().exec(dialog);
    if (guard)
        guard->close();
}

QRect firstScreenUsableArea()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *screen = screens.isEmpty() ? QGuiApplication::primaryScreen() : screens.first();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
}

} // namespace

// ---- start-up ----

namespace {

// A passage given at start-up, read before the main window first shows.
struct EarlyPassage {
    QString path;
    PassageRecord record;
};

std::optional<EarlyPassage> &earlyPassage()
{
    static std::optional<EarlyPassage> passage;
    return passage;
}

// The passage branch of a document opened from the desktop; record: the file
// as already read, else it is read here (and a failure said in a box).
void showPassageFile(const QString &path, const PassageRecord *record)
{
    App::NewCloze();
    if (record) {
        Globals::SelectedWordCount = 0;
        Globals::ClozeLoaded = false;
        App::TakeCloze(*record);
    } else {
        App::LoadCloze(path);
    }
    App::ClozeFile = path;
    MainWindow *w = MainWindow::instance();
    w->FileNameEditField->setText(QFileInfo(path).fileName());
    w->UpdateDisplay(true, false);
}

} // namespace

void App::Startup(const QStringList &documents)
{
    QStringList paths;
    for (const QString &doc : documents)
        paths << QFileInfo(doc).absoluteFilePath();
    // A passage named first is read on a thread of its own while the window
    // is made. Only one that shows no box goes in before the window shows:
    // one that cannot be read, or has no blank (its game ends at once, with
    // the result sheet), opens over the shown window, its box in front.
    std::future<std::optional<EarlyPassage>> reading;
    if (!paths.isEmpty() && KindOfDocument(QFileInfo(paths.first()).fileName()) == DocumentKind::Passage)
        reading = std::async(std::launch::async, [path = paths.first()]() -> std::optional<EarlyPassage> {
            PassageRecord record;
            if (ReadClozeFile(path, record) == PassageFormat::Result::Ok && record.WordStatus.contains(true))
                return EarlyPassage{path, std::move(record)};
            return std::nullopt;
        });
    EarlyStartup();
    LateStartup();
    if (reading.valid()) {
        earlyPassage() = reading.get();
        if (earlyPassage())
            paths.removeFirst();
    }
    Event_Open();
    for (const QString &doc : std::as_const(paths))
        Event_OpenDocument(doc);
    Event_EnableMenuItems();
}

void App::EarlyStartup()
{
    // High-resolution displays and the dark appearance need nothing here with Qt 6:
    // scaling is always on, and colours are read from the palette when windows open.
    FileTypeGroup1::Initialize();
    instance();
    QCoreApplication::setApplicationName(QStringLiteral("Vantoli Player"));
    QCoreApplication::setApplicationVersion(ShortVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("vantoli-player"));
    QGuiApplication::setWindowIcon(ProgramIcon());
    MenuBar();
    ApplicationAddMenuHandlers();
}

void App::LateStartup()
{
    attachMenuBar(MainWindow::instance());
}

MainMenuBar *App::MenuBar() { return MainMenuBar::instance(); }

void App::Event_Open()
{
    MainWindow *w = MainWindow::instance();
    attachMenuBar(w);

    // The sizes are the whole frame's: with a title bar the inside is smaller,
    // and the status strip stays on the screen.
    const QRect area = UsableArea ? UsableArea() : firstScreenUsableArea();
    WindowPlacement::setFrameGeometry(w, MainWindowFrame(area));

    Globals::Playsound = true;
    // The font is in place before any text is laid out in it.
    const bool preferencesRead = Preferences::LoadPreferencesFile();
    // A passage given at start-up goes into the window before it shows: the
    // text is laid out when the window takes its size, and only then. Its
    // scroll bar is there from the start: one that came with the first lines
    // would narrow the passage and have them laid out again.
    std::optional<EarlyPassage> passage = std::exchange(earlyPassage(), std::nullopt);
    QTextEdit *field = w->ClozePassageEditField;
    const Qt::ScrollBarPolicy barPolicy = field->verticalScrollBarPolicy();
    if (passage) {
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        showPassageFile(passage->path, &passage->record);
    }
    w->show();
    if (passage)
        field->setVerticalScrollBarPolicy(barPolicy);
    // After the show, so that its box, if any, stands in front of the window.
    if (!preferencesRead)
        Preferences::SetStartupDefaults();
    w->TimerShowSplash->start();
    Globals::ClozeData = std::make_shared<ClozeDataClass>();
}

QRect App::MainWindowFrame(const QRect &usable)
{
    QSize size;
    if (usable.width() <= 1920) {
        size = QSize(usable.width() - usable.left(), usable.height() - usable.top());
    } else {
        size = QSize(int(usable.width() * 0.85), int(usable.width() * 0.65));
        if (size.height() > usable.height() * 0.9)
            size.setHeight(int(usable.height() * 0.85));
    }
    return QRect(usable.topLeft(), size);
}

// ---- menu handlers ----

void App::ApplicationAddMenuHandlers()
{
    handlers().clear();
    AddMenuHandler(QStringLiteral("FileSaveCloze"), &App::FileSaveCloze_Action);
    AddMenuHandler(QStringLiteral("FileSaveClozeAs"), &App::FileSaveClozeAs_Action);
    AddMenuHandler(QStringLiteral("FileOpenCloze"), &App::FileOpenCloze_Action);
    AddMenuHandler(QStringLiteral("ClozeResetAnswers"), &App::ClozeResetAnswers_Action);
    AddMenuHandler(QStringLiteral("AppleAboutVantoli"), reporting(&App::AppleAboutVantoli_Action, true));
    AddMenuHandler(QStringLiteral("FileImportOldClozeFiles"), &App::FileImportOldClozeFiles_Action);
    AddMenuHandler(QStringLiteral("FileSave"), &App::FileSave_Action);
    AddMenuHandler(QStringLiteral("FileOpenSavedGame"), &App::FileOpenSavedGame_Action);
    AddMenuHandler(QStringLiteral("EditPreferences"), &App::EditPreferences_Action);
    AddMenuHandler(QStringLiteral("HelpPlayerHelp"), reporting(&App::HelpPlayerHelp_Action, false));
    AddMenuHandler(QStringLiteral("FilePrint"), &App::FilePrint_Action);
    AddMenuHandler(QStringLiteral("FilePageSetup"), &App::FilePageSetup_Action);
    AddMenuHandler(QStringLiteral("FileNew"), &App::FileNew_Action);
    AddMenuHandler(QStringLiteral("FrenchExample1"), reporting(&App::FrenchExample1_Action, true));
    AddMenuHandler(QStringLiteral("FrenchExample2"), reporting(&App::FrenchExample2_Action, true));
    AddMenuHandler(QStringLiteral("GermanExample1"), reporting(&App::GermanExample1_Action, true));
    AddMenuHandler(QStringLiteral("GermanExample2"), reporting(&App::GermanExample2_Action, true));
    AddMenuHandler(QStringLiteral("SpanishExample1"), reporting(&App::SpanishExample1_Action, true));
    AddMenuHandler(QStringLiteral("SpanishExample2"), reporting(&App::SpanishExample2_Action, true));
    AddMenuHandler(QStringLiteral("FontItem"), &App::FontItem_Action);
    AddMenuHandler(QStringLiteral("EnglishExample1"), reporting(&App::EnglishExample1_Action, true));
    AddMenuHandler(QStringLiteral("EnglishExample2"), reporting(&App::EnglishExample2_Action, true));
    AddMenuHandler(QStringLiteral("OptionsOpenDictionaryWindow"), &App::OptionsOpenDictionaryWindow_Action);
}

void App::AddMenuHandler(const QString &name, std::function<bool()> handler)
{
    for (auto &entry : handlers()) {
        if (entry.first == name) {
            entry.second = std::move(handler);
            return;
        }
    }
    handlers().append({name, std::move(handler)});
}

QStringList App::MenuHandlerNames()
{
    QStringList names;
    for (const auto &entry : handlers())
        names << entry.first;
    return names;
}

bool App::HandleMenuCommand(const QString &name)
{
    for (const auto &entry : handlers()) {
        if (entry.first == name)
            return entry.second ? entry.second() : false;
    }
    return false;
}

void App::RefreshMenuBar() { Event_EnableMenuItems(); }

void App::QuitApplication()
{
    // Closing the main window asks whether to save; a kept window stops the quit.
    if (MainWindow::exists() && !MainWindow::instance()->close())
        return;
    QCoreApplication::quit();
}

int App::Run()
{
    // Start-up leaves the main window on screen. When it is not, it was closed
    // while a box of start-up ran a loop of its own (by Quit, or its close
    // box), and Qt dropped the quit that came before its loop: end at once.
    if (!MainWindow::exists() || !MainWindow::instance()->isVisible())
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

void App::Event_EnableMenuItems()
{
    auto set = [](QAction *a, bool on) {
        if (a)
            a->setEnabled(on);
    };
    // Never brings a closed main window back.
    Toolbar1 *toolbar = MainWindow::exists() ? MainWindow::instance()->Toolbar11 : nullptr;

    set(MainMenuBar::AppleAboutVantoli(), true);
    set(MainMenuBar::HelpPlayerHelp(), true);
    set(MainMenuBar::FileOpenCloze(), true);

    const bool loaded = Globals::ClozeLoaded;
    if (toolbar)
        set(toolbar->TBReset, loaded);
    set(MainMenuBar::ClozeResetAnswers(), loaded);
    set(MainMenuBar::FileSave(), loaded);
    if (toolbar)
        set(toolbar->TBSave, loaded);

    set(MainMenuBar::FileOpenSavedGame(), true);
    if (toolbar)
        set(toolbar->TBGame, true);
}

bool App::FileNew_Action()
{
    if (GraphicWnd::isOpenAndVisible()) {
        MainWindow::instance()->Toolbar11->TBGraphic->setText(kGraphicOn());
        GraphicWnd::closeIfOpen();
    }
    showModalWithin(PlayerOptionsWindow::instance());
    return true;
}

bool App::FileOpenSavedGame_Action()
{
    OpenClozeGameFile();
    return false;
}

bool App::FileSave_Action()
{
    SaveClozeGameFile();
    return true;
}

bool App::FileOpenCloze_Action()
{
    showModalWithin(ImportClozeWnd::instance());
    return true;
}

bool App::FilePageSetup_Action()
{
    QPrinter printer;
    if (!Globals::PageSetup.isEmpty())
        PrintSetup::apply(printer, Globals::PageSetup);
    if (PrintSetup::runPageSetup(printer) == PrintSetup::Result::Confirmed)
        Globals::PageSetup = PrintSetup::toString(printer);
    return false;
}

bool App::FilePrint_Action()
{
    MainWindow::instance()->PrintRequest();
    return true;
}

bool App::EditPreferences_Action()
{
    PreferenceWnd1::instance()->show();
    return false;
}

bool App::ClozeResetAnswers_Action()
{
    MainWindow::instance()->ResetWords();
    ClozeModified = true;
    return false;
}

bool App::FontItem_Action()
{
    showModalWithin(TextFormatWindow::instance());
    return true;
}

bool App::OptionsOpenDictionaryWindow_Action()
{
    MainWindow *w = MainWindow::instance();
    w->ShowDefinition = 1;
    w->myspeak = 0;
    DictWnd::instance()->show();
    MainWindow::instance()->show();
    return true;
}

// No passage is ever written by this program: there is nothing for these to do.
bool App::FileSaveCloze_Action() { return false; }
bool App::FileSaveClozeAs_Action() { return false; }
bool App::FileImportOldClozeFiles_Action() { return false; }

// ---- documents from the desktop ----

App::DocumentKind App::KindOfDocument(const QString &fileName)
{
    if (fileName.contains(QLatin1String(".vtg"), Qt::CaseInsensitive))
        return DocumentKind::Game;
    if (fileName.contains(QLatin1String(".vtp"), Qt::CaseInsensitive))
        return DocumentKind::Passage;
    return DocumentKind::None;
}

void App::Event_OpenDocument(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const DocumentKind kind = path.isEmpty() ? DocumentKind::None : KindOfDocument(name);
    // Only a document that replaces the running game asks to save it first.
    if (kind != DocumentKind::None && SaveChangedGameFirst()) {
        if (kind == DocumentKind::Game)
            LoadClozeGame(path);
        else
            showPassageFile(path, nullptr);
    }
    RefreshMenuBar();
}
