/*
 * Drives the program's shell in process: start-up, the menu bar and its handlers, opening
 * documents, page setup, printing and quitting. Dialogs are answered in one of two ways: Provider
 * stands in for them and records what was asked, while ModalScript works the real modal windows in
 * the order its steps were added. App, Globals, the single-instance windows and the preferences
 * file are shared by all tests, so init() resets the state and cleanup() closes windows and stops
 * timers. The main window itself lives on from test to test; a test that needs one never shown
 * before calls freshMainWindow().
 */
#include "app/aboutwindow.h"
#include "app/app.h"
#include "app/filetypegroup1.h"
#include "app/mainmenubar.h"
#include "app/splashwnd.h"
#include "editor/importclozewnd.h"
#include "editor/playeroptionswindow.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/pagesetupdialog.h"
#include "platform/printsetup.h"
#include "play/mainwindow.h"
#include "prefs/preferences.h"
#include "prefs/preferencewnd1.h"
#include "prefs/textformatwindow.h"
#include "prefs/voiceglobals.h"
#include "reports/graphicwnd.h"
#include "reports/namewnd.h"
#include "reports/reportwnd.h"
#include "support/fixtures.h"
#include "support/modalscript.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

using Dialogs::Button;

namespace {

// A scripted provider that also notes the page layout each page-setup dialog starts from.
class Provider : public Dialogs::ScriptedProvider {
public:
    // One entry per page-setup dialog, in the order they were asked for.
    QList<QPageLayout> pageSetupLayouts;
    bool pageSetup(QPrinter *printer, QWidget *parent) override
    {
        // Noted before the scripted answer is given, so the entry shows what the program itself
        // had put into the printer.
        pageSetupLayouts.append(printer->pageLayout());
        return ScriptedProvider::pageSetup(printer, parent);
    }
};

// Objects given to deleteLater() go only when an event loop gets to them. Tests call this where
// exists() has to tell the truth about a closed window; the null receiver means all objects.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Used by most tests, and twice in quitGoesThroughTheMainWindowsClose(), so LateStartup() has to
// bear being called repeatedly in one process.
MainWindow *mainWindow()
{
    App::LateStartup(); // creates the window and gives it the menu bar
    return MainWindow::instance();
}

// Gives null for a name the bar does not have, as accessorsFindTheOneItem() checks. Callers use
// the result directly, so a name has to be one of those listed in menuTree().
QAction *menuItem(const QString &name) { return App::MenuBar()->item(name); }

// The order of the tests matters: separators first, then anything that opens a menu, and only then
// the role of a plain item.
QString kindOf(QAction *a)
{
    if (a->isSeparator())
        return QStringLiteral("separator");
    // A menu whose parent widget is the menu bar stands at the top level; one inside another menu
    // is a submenu.
    if (a->menu())
        return qobject_cast<QMenuBar *>(a->menu()->parentWidget()) ? QStringLiteral("menu")
                                                                   : QStringLiteral("submenu");
    switch (a->menuRole()) {
    case QAction::QuitRole: return QStringLiteral("quit");
    case QAction::PreferencesRole: return QStringLiteral("preferences");
    case QAction::AboutRole: return QStringLiteral("about");
    default: return QStringLiteral("item");
    }
}

// One line per node: depth, name, kind, caption, shortcut, AutoEnabled.
void walk(QAction *a, int depth, QStringList &out)
{
    // For example, FileNew at depth 1 gives "  FileNew|item|New Cloze...|Ctrl+N|auto".
    // PortableText keeps the shortcut's spelling the same in every language, and the arguments are
    // filled in together, so a percent sign in a caption is not taken for a placeholder.
    out << QStringLiteral("%1%2|%3|%4|%5|%6")
               .arg(QString(depth * 2, QLatin1Char(' ')), a->objectName(), kindOf(a),
                    a->isSeparator() ? QStringLiteral("-") : a->text(),
                    a->shortcut().toString(QKeySequence::PortableText),
                    a->property("AutoEnabled").toBool() ? QStringLiteral("auto") : QStringLiteral("manual"));
    // The parent's line comes before its children's, so the list reads in the order the user sees.
    if (a->menu()) {
        for (QAction *child : a->menu()->actions())
            walk(child, depth + 1, out);
    }
}

// The "-" sends the text to standard output. If the tool cannot start or takes over 30 seconds the
// result is empty, and the caller's search for words fails.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The real print dialog, printing to a PDF file.
void printToFile(QWidget *w, const QString &pdf)
{
    auto *dlg = qobject_cast<QPrintDialog *>(w);
    QVERIFY2(dlg, w->metaObject()->className());
    // Looks up the file name field by its object name inside Qt's own print dialog, so it depends
    // on how Qt builds that dialog on this platform.
    auto *file = dlg->findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(file);
    file->setText(pdf);
    dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// A splash timer left running would fire in the middle of a later test. exists() is asked first
// because instance() would create a window just to stop its timers.
void stopStartupTimers()
{
    if (MainWindow::exists()) {
        MainWindow::instance()->TimerShowSplash->stop();
        MainWindow::instance()->TimerHideSplash->stop();
    }
}

} // namespace

// Qt Test runs the slots in the order declared here, and calls init() and cleanup() around each
// data row, not just around each function.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupSizes_data();
    void startupSizes();
    void firstStart();
    void preferencesAtStartup_data();
    void preferencesAtStartup();
    void menuTree();
    void accessorsFindTheOneItem();
    void registrationOrder();
    void itemsRunTheHandlerOfTheirName();
    void handlerResults_data();
    void handlerResults();
    void enabling_data();
    void enabling();
    void openingAMenuRunsTheEnabling();
    void documentKinds_data();
    void documentKinds();
    void documentDispatch_data();
    void documentDispatch();
    void newClozeClosesThePicture_data();
    void newClozeClosesThePicture();
    void pageSetupStartsFromTheKeptSetup();
    void printWithNothingLoaded();
    void importSheet_data();
    void importSheet();
    void importAsksToSaveFirst();
    void quitGoesThroughTheMainWindowsClose();
    void clipboardItemsActOnTheFocusedControl();
    void fileTypeFilters();
    void windowsCarryTheProgramIcon();
    void splashNeverHidesABox_data();
    void splashNeverHidesABox();
    void documentThatCannotBeOpenedAtStartup();
    void passageAtStartupIsLaidOutOnce_data();
    void passageAtStartupIsLaidOutOnce();
    void passageWithoutBlanksAtStartup();
    void speechStartsOnceTheWindowIsPainted();
    void pageSetupWithNoPrinter();
    void printToPdfWithNoPrinter();

private:
    // Serves as the home folder for the whole run and also holds the documents and PDF files that
    // tests write, so those need names of their own.
    QTemporaryDir m_dir;
};

void TestShell::initTestCase()
{
    // Keeps QStandardPaths away from the real user's folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // A home of our own: the preferences file of this run only.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    // Comes after HOME is set, so that start-up code looking for the home folder finds the
    // temporary one.
    App::EarlyStartup();
}

void TestShell::init()
{
    Globals::ResetAllForTesting();
    App::ClozeModified = false;
    App::ClozeFile.clear();
    // Puts the real handlers back, since itemsRunTheHandlerOfTheirName() replaces each of them
    // with a recorder that refers to its own local list.
    App::ApplicationAddMenuHandlers();
    // The path returned is that of the preferences file itself. Removing it makes each test begin
    // like a first start.
    QFile::remove(Preferences::GetPreferenceFolder());
}

// Runs after a failed test as well, so a window left open half way does not reach the next one.
void TestShell::cleanup()
{
    App::UsableArea = nullptr;
    GraphicWnd::closeIfOpen();
    PreferenceWnd1::closeIfOpen();
    AboutWindow::closeIfOpen();
    ImportClozeWnd::closeIfOpen();
    PlayerOptionsWindow::closeIfOpen();
    TextFormatWindow::closeIfOpen();
    SplashWnd::closeIfOpen();
    stopStartupTimers();
    // Last, so that the windows closed above are really deleted before the next test asks whether
    // they exist.
    flushDeletes();
}

void TestShell::startupSizes_data()
{
    QTest::addColumn<QRect>("usable");
    QTest::addColumn<QRect>("window");
    // Up to 1920 wide the window fills the usable area, less its offsets: 1440 - 0 wide and 875 -
    // 25 = 850 high.
    QTest::newRow("laptop") << QRect(0, 25, 1440, 875) << QRect(0, 25, 1440, 850);
    // Left offset comes off the width, not just the position.
    QTest::newRow("1920 wide takes the first rule") << QRect(80, 0, 1920, 1080) << QRect(80, 0, 1840, 1080);
    // 1921*0.85 = 1632.85; 1921*0.65 = 1248.65 > 1055*0.9, so 1055*0.85 = 896.75.
    QTest::newRow("1921 wide, height cut back") << QRect(0, 25, 1921, 1055) << QRect(0, 25, 1632, 896);
    // 2048*0.65 = 1331.2 is not above 1511*0.9 = 1359.9.
    QTest::newRow("2048 wide, height kept") << QRect(0, 0, 2048, 1511) << QRect(0, 0, 1740, 1331);
}

void TestShell::startupSizes()
{
    QFETCH(QRect, usable);
    QFETCH(QRect, window);
    Provider provider;
    // The rectangle is copied into the function, because App keeps the function until cleanup(),
    // when this test's variables are gone.
    App::UsableArea = [usable] { return usable; };
    App::Event_Open();
    MainWindow *w = MainWindow::instance();
    QVERIFY(w->isVisible());
    // The calculation is checked by itself first, so a wrong rule can be told from a window that
    // was placed wrongly.
    QCOMPARE(App::MainWindowFrame(usable), window);
    // The sizes are the whole frame's, title bar and borders included: the
    // inside is smaller by the frame, and the frame's corner is the usable corner.
    QTRY_COMPARE(w->frameGeometry(), window);
    const QMargins frame = w->windowHandle()->frameMargins();
    QVERIFY(!frame.isNull()); // the offscreen platform draws a thin frame too
    // For example, borders of 2 left and right would leave the inside 4 narrower than the expected
    // frame.
    QCOMPARE(w->size(), window.size().shrunkBy(frame));
}

// init() has removed the preferences file, so this start finds none and has to fall back on the
// defaults.
void TestShell::firstStart()
{
    Provider provider;
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Startup({});

    QVERIFY(Globals::Playsound);
    QVERIFY(Globals::ClozeData);
    QCOMPARE(Globals::ClozeData->Randomize, 3);
    QCOMPARE(Globals::ClozeData->Words.upperBound(), 0);
    QVERIFY(!Globals::ClozeLoaded);
    QVERIFY(!App::ClozeModified);
    QVERIFY(App::ClozeFile.isEmpty());
    QVERIFY(App::ClozeGameFile.isEmpty());
    // The menu bar is one object shared by the whole program and has to be the one sitting in the
    // window.
    QCOMPARE(MainWindow::instance()->menuWidget(), App::MenuBar());
    // Nothing loaded: saving and resetting are off from the start.
    QVERIFY(!MainMenuBar::FileSave()->isEnabled());
    QVERIFY(!MainWindow::instance()->Toolbar11->TBSave->isEnabled());
    QVERIFY(provider.messages.isEmpty());

    // The defaults went to a new preferences file, sounds on.
    QFile prefs(Preferences::GetPreferenceFolder());
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(prefs.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(1), QStringLiteral("Helvetica"));
    QCOMPARE(lines.value(2), QStringLiteral("18"));
    QCOMPARE(lines.value(4), QStringLiteral("True"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.1.5"));
}

void TestShell::preferencesAtStartup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("passageSize"); // 0: the size the control had
    QTest::addColumn<int>("listSize");    // 0: no font applied
    QTest::addColumn<bool>("sound");
    // The word list does not follow the passage's size: in these rows it gets 14 pixels for sizes
    // below 18, and 18 pixels from 18 on, even for 36.
    QTest::newRow("16 points") << "\nDejaVu Sans\n16\nv\nTrue\n" << "DejaVu Sans" << 16 << 14 << true;
    QTest::newRow("18 points") << "\nDejaVu Serif\n18\nv\nFalse\n" << "DejaVu Serif" << 18 << 18 << false;
    QTest::newRow("36 points") << "\nDejaVu Sans\n36\nv\nTrue\n" << "DejaVu Sans" << 36 << 18 << true;
    // 14.9 is cut to 14, and "true" in small letters does not count as "True", so sounds are off.
    QTest::newRow("fraction cut") << "\nDejaVu Sans\n14.9\nv\ntrue\n" << "DejaVu Sans" << 14 << 14 << false;
    // A size that is no number counts as 0: the passage keeps its default size and the list takes
    // the small one.
    QTest::newRow("size of letters") << "\nDejaVu Sans\nbig\nv\nTrue\n" << "DejaVu Sans" << 0 << 14 << true;
    // Without a font name the size 24 is ignored as well, and neither control changes.
    QTest::newRow("no font named") << "\n\n24\nv\nTrue\n" << "" << 0 << 0 << true;
    // A file that ends early is accepted: the missing size counts as 0 and the missing sound line
    // as off.
    QTest::newRow("two lines") << "voice\nDejaVu Sans" << "DejaVu Sans" << 0 << 14 << false;
}

void TestShell::preferencesAtStartup()
{
    QFETCH(QString, file);
    QFETCH(QString, font);
    QFETCH(int, passageSize);
    QFETCH(int, listSize);
    QFETCH(bool, sound);
    QFile prefs(Preferences::GetPreferenceFolder());
    // The folder may not exist yet, and opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(prefs).absolutePath());
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write(file.toUtf8());
    prefs.close();

    Provider provider;
    MainWindow *w = mainWindow();
    // Read from the living window, which may still carry the font of an earlier row. The row
    // without a font name has to leave exactly these fonts in place.
    const QFont systemPassage = w->ClozePassageEditField->font();
    const QFont systemList = w->WordListBox->font();
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Event_Open();

    // The window was on screen when the file was read, and takes its font.
    QCOMPARE(Globals::Playsound, sound);
    QVERIFY(provider.messages.isEmpty());
    if (font.isEmpty()) {
        QCOMPARE(w->ClozePassageEditField->font(), systemPassage);
        QCOMPARE(w->WordListBox->font(), systemList);
        return;
    }
    QCOMPARE(w->ClozePassageEditField->font().family(), font);
    // On screen the sizes are pixels; 0 gives the default size.
    if (passageSize)
        QCOMPARE(w->ClozePassageEditField->font().pixelSize(), passageSize);
    else
        QCOMPARE(w->ClozePassageEditField->font().pointSizeF(),
                 QApplication::font(w->ClozePassageEditField).pointSizeF());
    QCOMPARE(w->WordListBox->font().family(), font);
    QCOMPARE(w->WordListBox->font().pixelSize(), listSize);
    // The file is read, not rewritten.
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(prefs.readAll()), file);
}

void TestShell::menuTree()
{
    // In the format of walk(), two blanks for each level. A changed name, caption, shortcut or
    // position shows up as a differing line.
    const QStringList expected = {
        "FileMenu|menu|File||manual",
        "  FileNew|item|New Cloze...|Ctrl+N|auto",
        "  FileOpenSavedGame|item|Open Game...|Ctrl+O|auto",
        "  FileSave|item|Save Game...|Ctrl+S|auto",
        "  UntitledMenu3|separator|-||auto",
        "  FileOpenCloze|item|Import Cloze...|Ctrl+I|auto",
        "  UntitledSeparator|separator|-||auto",
        "  FilePageSetup|item|Page Setup...||auto",
        "  FilePrint|item|Print...|Ctrl+P|auto",
        "  UntitledMenu2|separator|-||auto",
        "  FileQuit|quit|Quit|Ctrl+Q|auto",
        "EditMenu|menu|Edit||manual",
        "  EditCut|item|Cut|Ctrl+X|manual",
        "  EditCopy|item|Copy|Ctrl+C|manual",
        "  EditPaste|item|Paste|Ctrl+V|manual",
        "  UntitledMenu0|separator|-||manual",
        "  EditPreferences|preferences|Preferences...|Ctrl+,|auto",
        "ClozeEditMenu|menu|Options||manual",
        "  ClozeResetAnswers|item|Reset Answers|Ctrl+R|auto",
        "  FontItem|item|Format|Ctrl+F|auto",
        "  UntitledSeparator1|separator|-||auto",
        "  OptionsOpenDictionaryWindow|item|Open Dictionary Window||auto",
        "ExamplesMenu|menu|Cloze Examples||auto",
        "  FrenchItem|submenu|French Example||auto",
        "    FrenchExample1|item|1||auto",
        "    FrenchExample2|item|2||auto",
        "  GermanItem|submenu|German Example||auto",
        "    GermanExample1|item|1||auto",
        "    GermanExample2|item|2||auto",
        "  SpanishItem|submenu|Spanish Example||auto",
        "    SpanishExample1|item|1||auto",
        "    SpanishExample2|item|2||auto",
        "  EnglishItem|submenu|English Example||auto",
        "    EnglishExample1|item|1||auto",
        "    EnglishExample2|item|2||auto",
        "HelpMenu|menu|Help||auto",
        "  HelpPlayerHelp|item|Vantoli Help|Ctrl+?|auto",
        "  UntitledSeparator0|separator|-||auto",
        "  AppleAboutVantoli|about|About Vantoli Player||auto",
    };
    QStringList actual;
    for (QAction *menu : App::MenuBar()->actions())
        walk(menu, 0, actual);
    QCOMPARE(actual, expected);

    // Every node is visible and its name occurs once.
    QSet<QString> names;
    for (QAction *a : App::MenuBar()->findChildren<QAction *>()) {
        // Actions without a name are not part of the described tree and are passed over.
        if (a->objectName().isEmpty())
            continue;
        QVERIFY(a->isVisible());
        QVERIFY2(!names.contains(a->objectName()), qPrintable(a->objectName()));
        names.insert(a->objectName());
    }
    // walk() sees only what can be reached from the bar. Equal counts show that no further named
    // action hangs below it outside the tree.
    QCOMPARE(names.size(), expected.size());
}

void TestShell::accessorsFindTheOneItem()
{
    const QList<QPair<QString, QAction *(*)()>> accessors = {
        {"AppleAboutVantoli", &MainMenuBar::AppleAboutVantoli}, {"HelpPlayerHelp", &MainMenuBar::HelpPlayerHelp},
        {"ClozeResetAnswers", &MainMenuBar::ClozeResetAnswers}, {"FileOpenCloze", &MainMenuBar::FileOpenCloze},
        {"FileSave", &MainMenuBar::FileSave},                   {"FileOpenSavedGame", &MainMenuBar::FileOpenSavedGame},
    };
    for (const auto &[name, accessor] : accessors) {
        QAction *a = accessor();
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->objectName(), name);
        // The second lookup is made with the enabled state turned round, to show that an accessor
        // finds its item whether it is on or off.
        a->setEnabled(!a->isEnabled());
        QCOMPARE(accessor(), a);
    }
    QCOMPARE(MainMenuBar::AppleAboutVantoli()->menuRole(), QAction::AboutRole);
    // An unknown name gives null instead of a new or default item.
    QVERIFY(!App::MenuBar()->item(QStringLiteral("NoSuchItem")));
}

void TestShell::registrationOrder()
{
    // The order in which init() has just registered them. It includes three names that no menu
    // item carries, which itemsRunTheHandlerOfTheirName() singles out.
    const QStringList expected = {
        "FileSaveCloze",   "FileSaveClozeAs", "FileOpenCloze",   "ClozeResetAnswers",
        "AppleAboutVantoli", "FileImportOldClozeFiles", "FileSave", "FileOpenSavedGame",
        "EditPreferences", "HelpPlayerHelp",  "FilePrint",       "FilePageSetup",
        "FileNew",         "FrenchExample1",  "FrenchExample2",  "GermanExample1",
        "GermanExample2",  "SpanishExample1", "SpanishExample2", "FontItem",
        "EnglishExample1", "EnglishExample2", "OptionsOpenDictionaryWindow",
    };
    QCOMPARE(App::MenuHandlerNames(), expected);
}

void TestShell::itemsRunTheHandlerOfTheirName()
{
    QStringList ran;
    const QStringList registered = App::MenuHandlerNames();
    // Each real handler gives way to one that only notes its name, so triggering the items opens
    // no dialogs. The name is captured by value because the loop variable changes.
    for (const QString &name : registered)
        App::AddMenuHandler(name, [&ran, name] {
            ran << name;
            return true;
        });
    QCOMPARE(App::MenuHandlerNames(), registered); // replacing keeps the order

    QStringList carried;
    for (QAction *a : App::MenuBar()->findChildren<QAction *>()) {
        // Separators and items that open a menu carry no command to run.
        if (a->objectName().isEmpty() || a->isSeparator() || a->menu())
            continue;
        // Emptied for each item, so that the comparison also catches a handler run twice or one
        // belonging to another item.
        ran.clear();
        const QString name = a->objectName();
        if (name == QLatin1String("FileQuit"))
            continue; // quits; tested on its own
        // trigger() does nothing on a disabled action.
        a->setEnabled(true);
        a->trigger();
        if (registered.contains(name)) {
            QCOMPARE(ran, QStringList{name});
            carried << name;
        } else {
            QVERIFY2(ran.isEmpty(), qPrintable(name));
        }
    }
    // Three names no item carries: their handlers can never run.
    QStringList unreached = registered;
    for (const QString &name : carried)
        unreached.removeOne(name);
    // What remains after removing each name that an item reached.
    QCOMPARE(unreached, (QStringList{"FileSaveCloze", "FileSaveClozeAs", "FileImportOldClozeFiles"}));
    for (const char *platformOwned : {"FileQuit", "EditCut", "EditCopy", "EditPaste"})
        QVERIFY(!registered.contains(QLatin1String(platformOwned)));
    // The name of a menu is no command, so it is reported as not handled.
    QVERIFY(!App::HandleMenuCommand(QStringLiteral("FileMenu")));
}

void TestShell::handlerResults_data()
{
    // The value the handler returns, which does not say whether it did anything: page setup
    // returns false even when the setup was confirmed and kept. An unknown name gives false too.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("handled");
    QTest::newRow("New Cloze") << "FileNew" << true;
    QTest::newRow("Open Game") << "FileOpenSavedGame" << false;
    QTest::newRow("Save Game") << "FileSave" << true;
    QTest::newRow("Import Cloze") << "FileOpenCloze" << true;
    QTest::newRow("Page Setup") << "FilePageSetup" << false;
    QTest::newRow("Print") << "FilePrint" << true;
    QTest::newRow("Preferences") << "EditPreferences" << false;
    QTest::newRow("Reset Answers") << "ClozeResetAnswers" << false;
    QTest::newRow("Format") << "FontItem" << true;
    QTest::newRow("manual") << "HelpPlayerHelp" << false;
    QTest::newRow("About") << "AppleAboutVantoli" << true;
    QTest::newRow("an example") << "EnglishExample2" << true;
    QTest::newRow("no such command") << "FileEject" << false;
}

void TestShell::handlerResults()
{
    QFETCH(QString, name);
    QFETCH(bool, handled);
    Provider provider; // every dialog cancelled, every sheet rejected
    // Several of these commands put a sheet on the main window, so it is on screen first.
    mainWindow()->show();
    QCOMPARE(App::HandleMenuCommand(name), handled);
}

void TestShell::enabling_data()
{
    QTest::addColumn<bool>("loaded");
    // Each case starts once with everything on and once with everything off. Only then can the
    // test tell an item that was set from one that just stayed as it was.
    QTest::addColumn<bool>("before");
    QTest::newRow("nothing loaded, all on before") << false << true;
    QTest::newRow("nothing loaded, all off before") << false << false;
    QTest::newRow("loaded, all off before") << true << false;
    QTest::newRow("loaded, all on before") << true << true;
}

void TestShell::enabling()
{
    QFETCH(bool, loaded);
    QFETCH(bool, before);
    Toolbar1 *tb = mainWindow()->Toolbar11;
    // These are switched on whether or not a passage is loaded, since they are the ways to get one
    // or to find help.
    const QList<QAction *> always = {MainMenuBar::AppleAboutVantoli(), MainMenuBar::HelpPlayerHelp(),
                                     MainMenuBar::FileOpenCloze(), MainMenuBar::FileOpenSavedGame(), tb->TBGame};
    // These need a loaded passage and follow ClozeLoaded in both directions.
    const QList<QAction *> game = {MainMenuBar::FileSave(), MainMenuBar::ClozeResetAnswers(), tb->TBSave,
                                   tb->TBReset};
    // The enabling leaves these alone, so they must keep the state they had before.
    const QList<QAction *> untouched = {menuItem("FileNew"), menuItem("FilePrint"), tb->TBPrint, tb->TBGraphic};
    for (QAction *a : always + game + untouched)
        a->setEnabled(before);

    Globals::ClozeLoaded = loaded;
    // Called directly, without a menu being opened; openingAMenuRunsTheEnabling() covers that way
    // in.
    App::Event_EnableMenuItems();

    for (QAction *a : always)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    for (QAction *a : game)
        QVERIFY2(a->isEnabled() == loaded, qPrintable(a->objectName()));
    for (QAction *a : untouched)
        QVERIFY2(a->isEnabled() == before, qPrintable(a->objectName()));
}

void TestShell::openingAMenuRunsTheEnabling()
{
    mainWindow();
    QAction *save = MainMenuBar::FileSave();
    auto *fileMenu = App::MenuBar()->findChild<QMenu *>(QStringLiteral("FileMenu"));
    QVERIFY(fileMenu);
    save->setEnabled(false);
    Globals::ClozeLoaded = true;
    // The signal is what a menu sends just before it appears, so this stands for opening it
    // without putting a popup on screen.
    emit fileMenu->aboutToShow();
    QVERIFY(save->isEnabled());
    // The toolbar button changes along with the menu item, although only the menu was opened.
    QVERIFY(MainWindow::instance()->Toolbar11->TBSave->isEnabled());
    // The platform's share: items with a handler are usable whenever the menu opens.
    menuItem("FileNew")->setEnabled(false);
    emit fileMenu->aboutToShow();
    QVERIFY(menuItem("FileNew")->isEnabled());
    Globals::ClozeLoaded = false;
    // FileSave has a handler too, so the platform's share alone would switch it on. It ends up
    // off, so the program's own enabling has to have the last word.
    emit fileMenu->aboutToShow();
    QVERIFY(!save->isEnabled());
}

void TestShell::documentKinds_data()
{
    using Kind = App::DocumentKind;
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // The rows come down to this: ".vtg" anywhere in the name makes it a game, otherwise ".vtp"
    // anywhere makes it a passage, otherwise it is neither.
    QTest::newRow("game") << "lesson.vtg" << int(Kind::Game);
    QTest::newRow("game, text form") << "lesson.vtgtext" << int(Kind::Game);
    QTest::newRow("passage") << "story.vtp" << int(Kind::Passage);
    QTest::newRow("passage, text form") << "story.vtptext" << int(Kind::Passage);
    QTest::newRow("both, passage first") << "story.vtp.vtg" << int(Kind::Game);
    // The game wins even when ".vtp" is the real ending, so it is not the last extension that
    // decides.
    QTest::newRow("both, game first") << "story.vtg.vtp" << int(Kind::Game);
    QTest::newRow("game text in the middle") << "unit.vtg.backup" << int(Kind::Game);
    QTest::newRow("passage text in the middle") << "a.vtpx" << int(Kind::Passage);
    // Capitals make no difference.
    QTest::newRow("capitals") << "STORY.VTP" << int(Kind::Passage);
    QTest::newRow("plain text") << "notes.txt" << int(Kind::None);
    QTest::newRow("picture") << "duck.png" << int(Kind::None);
    // The dot is part of what is looked for.
    QTest::newRow("no dot") << "storyvtp" << int(Kind::None);
    QTest::newRow("empty") << "" << int(Kind::None);
}

void TestShell::documentKinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(App::KindOfDocument(name)), kind);
}

void TestShell::documentDispatch_data()
{
    // None of these files exists. The rows test which reader is chosen by what it leaves behind in
    // ClozeFile and in the window's name field.
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("asPassage");
    QTest::newRow("passage") << "story.vtp" << true;
    QTest::newRow("passage, text form") << "story.vtptext" << true;
    QTest::newRow("game") << "lesson.vtg" << false;
    QTest::newRow("both texts") << "story.vtp.vtg" << false;
    QTest::newRow("plain text") << "notes.txt" << false;
    // Only the file's own name counts, not its folder's.
    QTest::newRow("passage folder") << "unit.vtp/notes.txt" << false;
    QTest::newRow("no document") << "" << false;
}

void TestShell::documentDispatch()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, asPassage);
    Provider provider; // absorbs the readers' messages about a file that is not there
    MainWindow *w = mainWindow();
    // Known values are set first, so that an untouched field can be told from one that was
    // written.
    w->FileNameEditField->setText(QStringLiteral("Untitled"));
    App::ClozeFile = QStringLiteral("/before.vtp");
    Globals::ClozeLoaded = false;
    // Switched on although nothing is loaded, so that the refresh at the end has something to
    // switch off.
    w->Toolbar11->TBSave->setEnabled(true);
    MainMenuBar::FileSave()->setEnabled(true);

    // An empty path has to stay empty; filePath("") would turn it into the folder's own path.
    const QString path = relativePath.isEmpty() ? QString() : m_dir.filePath(relativePath);
    App::Event_OpenDocument(path);

    // A passage's name is taken over even though the file cannot be read; a game that cannot be
    // read leaves the name as it was.
    if (asPassage) {
        QCOMPARE(App::ClozeFile, path);
        QCOMPARE(w->FileNameEditField->text(), QFileInfo(path).fileName());
    } else {
        QCOMPARE(App::ClozeFile, QStringLiteral("/before.vtp"));
        QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Untitled"));
    }
    // Every case ends with the menus refreshed.
    QVERIFY(!w->Toolbar11->TBSave->isEnabled());
    QVERIFY(!MainMenuBar::FileSave()->isEnabled());
}

void TestShell::newClozeClosesThePicture_data()
{
    QTest::addColumn<bool>("pictureOpen");
    QTest::newRow("picture window open") << true;
    QTest::newRow("picture window closed") << false;
}

void TestShell::newClozeClosesThePicture()
{
    QFETCH(bool, pictureOpen);
    Provider provider;
    MainWindow *w = mainWindow();
    w->show();
    QAction *graphic = w->Toolbar11->TBGraphic;
    // Both rows begin with the "off" caption, so the caption afterwards shows whether the picture
    // window was really closed by the command.
    graphic->setText(App::kGraphicOff());
    graphic->setEnabled(true);
    if (pictureOpen)
        GraphicWnd::instance()->show();

    QWidget *parentSeen = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    // Runs at the moment the editor would be shown, the only time its parent and modality can be
    // seen and the order of events checked.
    provider.execAnswers << [&](QDialog *d) {
        parentSeen = d->parentWidget();
        modality = d->windowModality();
        // The picture window has gone before the editor appears.
        return GraphicWnd::isOpenAndVisible() ? -1 : int(QDialog::Rejected);
    };
    QVERIFY(App::FileNew_Action());

    QCOMPARE(provider.execTitles, QStringList{QStringLiteral("Player Options")});
    QCOMPARE(parentSeen, w);
    QCOMPARE(modality, Qt::WindowModal);
    QVERIFY(!GraphicWnd::isOpenAndVisible());
    // The caption is switched only when there was a picture window to close.
    QCOMPARE(graphic->text(), pictureOpen ? App::kGraphicOn() : App::kGraphicOff());
    QVERIFY(graphic->isEnabled());
}

void TestShell::pageSetupStartsFromTheKeptSetup()
{
    Provider provider;
    // First time: from the defaults; confirmed, the setup is kept.
    provider.pageSetupAnswers = {true};
    // False is this command's usual result and does not mean that the setup was refused; the next
    // line shows it was kept.
    QVERIFY(!App::FilePageSetup_Action());
    QVERIFY(!Globals::PageSetup.isEmpty());

    QPrinter landscapePrinter;
    landscapePrinter.setPageOrientation(QPageLayout::Landscape);
    // A landscape setup is planted, because portrait could also be the default and would prove
    // nothing.
    Globals::PageSetup = PrintSetup::toString(landscapePrinter);
    // One answer for each of the two calls that follow: the first is confirmed, the second
    // cancelled.
    provider.pageSetupAnswers = {true, false};
    App::FilePageSetup_Action();
    QCOMPARE(provider.pageSetupLayouts.last().orientation(), QPageLayout::Landscape);
    const QString confirmed = Globals::PageSetup;
    QVERIFY(confirmed.contains(QLatin1String("orientation=landscape")));

    // Cancelled: the kept setup stays.
    App::FilePageSetup_Action();
    // Three dialogs in all, so the cancelled call did open one and was not skipped.
    QCOMPARE(provider.pageSetups, 3);
    QCOMPARE(Globals::PageSetup, confirmed);
    QVERIFY(provider.messages.isEmpty());
}

void TestShell::printWithNothingLoaded()
{
    Provider provider;
    mainWindow()->show();
    QVERIFY(App::HandleMenuCommand(QStringLiteral("FilePrint")));
    QVERIFY(!provider.messages.isEmpty());
    // The toolbar's print request: nothing to print, and nothing asked.
    QCOMPARE(provider.messages.size(), 1);
    QCOMPARE(provider.messages[0].text, App::kPrintMsg());
    QCOMPARE(provider.execTitles.size(), 0);
}

void TestShell::importSheet_data()
{
    // Five ways of leaving the sheet. The two in the first group must act as OK, the other three
    // as Cancel.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK button") << "ok" << true;
    QTest::newRow("Return") << "return" << true;
    QTest::newRow("Cancel button") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("frame's close") << "close" << false;
}

void TestShell::importSheet()
{
    QFETCH(QString, how);
    QFETCH(bool, ok);
    Provider provider;
    MainWindow *w = mainWindow();
    w->show();
    bool okPressed = false;
    QWidget *parentSeen = nullptr;
    QStringList texts;
    // Stands in for the sheet's exec(), so the program goes on only after the chosen way of
    // leaving has been played out.
    provider.execAnswers << [&](QDialog *d) {
        auto *sheet = qobject_cast<ImportClozeWnd *>(d);
        if (!sheet)
            return -1;
        // Nothing else shows the sheet when its exec() is replaced, and the keys and the
        // visibility check need it on screen.
        sheet->show();
        parentSeen = sheet->parentWidget();
        texts << sheet->Label1->text() << sheet->CancelBtn->text() << sheet->OkBtn->text();
        // Listens to the button itself, so that Return counts only if it really presses OK.
        connect(sheet->OkBtn, &QPushButton::clicked, [&] { okPressed = true; });
        if (how == QLatin1String("ok"))
            sheet->OkBtn->click();
        else if (how == QLatin1String("cancel"))
            sheet->CancelBtn->click();
        else if (how == QLatin1String("return"))
            QTest::keyClick(sheet, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(sheet, Qt::Key_Escape);
        else
            sheet->close();
        // The sheet is gone before anything else happens.
        return sheet->isVisible() ? -1 : int(QDialog::Accepted);
    };
    // The result is true on Cancel as well; what tells the cases apart is what happens afterwards.
    QVERIFY(App::FileOpenCloze_Action());
    QCOMPARE(provider.execTitles.size(), 1);
    QCOMPARE(parentSeen, w);
    QCOMPARE(texts, (QStringList{App::kFileImportClozeMsg(), App::kCancel(), QStringLiteral("OK")}));
    QCOMPARE(okPressed, ok);
    // The sheet is deleted through the event queue, so without this it could still be found.
    flushDeletes();
    QVERIFY(!ImportClozeWnd::exists());
    if (!ok) {
        // Leaving the sheet changes nothing and opens no dialog.
        QVERIFY(provider.files.isEmpty());
        QVERIFY(provider.messages.isEmpty());
        QVERIFY(!App::ClozeModified);
    }
}

void TestShell::importAsksToSaveFirst()
{
    Provider provider;
    mainWindow()->show();
    App::ClozeModified = true;
    provider.execAnswers << [](QDialog *d) {
        if (auto *sheet = qobject_cast<ImportClozeWnd *>(d))
            sheet->OkBtn->click();
        return int(QDialog::Accepted);
    };
    // The sheet is accepted above, so this answers the question about saving that comes after it.
    provider.messageAnswers << Button::Cancel;
    App::FileOpenCloze_Action();
    QVERIFY(!provider.messages.isEmpty() || !provider.files.isEmpty());
    QCOMPARE(provider.messages.size(), 1);
    QCOMPARE(provider.messages[0].text, App::kMsg1());
    QVERIFY(provider.files.isEmpty()); // Cancel ends it before the open dialog
    // The unsaved game is still there and still counts as changed.
    QVERIFY(App::ClozeModified);
}

void TestShell::quitGoesThroughTheMainWindowsClose()
{
    Provider provider;
    mainWindow()->show();

    // Nothing changed: no question, the window closes.
    menuItem("FileQuit")->trigger();
    QVERIFY(provider.messages.isEmpty());
    // Closing may only hide the window or delete it; either is accepted.
    QVERIFY(!MainWindow::exists() || !MainWindow::instance()->isVisible());
    // Finishes a pending deletion, so that the next mainWindow() does not pick up a window about
    // to go.
    flushDeletes();

    // A changed game: the close asks, and Cancel keeps the program running.
    mainWindow()->show();
    App::ClozeModified = true;
    provider.messageAnswers << Button::Cancel;
    menuItem("FileQuit")->trigger();
    QCOMPARE(provider.messages.size(), 1);
    QCOMPARE(provider.messages[0].text, App::kMsg1());
    // Quitting was called off by the close, so the window has to be there and visible, not hidden
    // and merely still alive.
    QVERIFY(MainWindow::exists() && MainWindow::instance()->isVisible());
}

void TestShell::clipboardItemsActOnTheFocusedControl()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(QStringLiteral("alpha beta"), &window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    // The clipboard items look for the control with the focus, and a widget gets that only in an
    // active window.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // Selects "alpha", the first five letters, so that cutting leaves " beta" with its leading
    // blank.
    field->setSelection(0, 5);
    QCOMPARE(QApplication::focusWidget(), field);

    // Called by hand because no menu is opened here; a disabled item would ignore trigger().
    App::MenuBar()->autoEnable();
    QVERIFY(menuItem("EditCopy")->isEnabled());
    menuItem("EditCut")->trigger();
    QCOMPARE(field->text(), QStringLiteral(" beta"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha"));

    // Only the focus has moved, so the text landing here shows that the target is looked up at the
    // moment of pasting.
    other->setFocus();
    menuItem("EditPaste")->trigger();
    QCOMPARE(other->text(), QStringLiteral("alpha"));

    // A read-only control can be copied from, not cut or pasted into.
    other->setReadOnly(true);
    App::MenuBar()->autoEnable();
    // Nothing is selected after the paste, yet Copy is on: it depends on the control and not on a
    // selection.
    QVERIFY(menuItem("EditCopy")->isEnabled());
    QVERIFY(!menuItem("EditCut")->isEnabled());
    QVERIFY(!menuItem("EditPaste")->isEnabled());

    // With nothing focused the clipboard items have nothing to act on.
    window.close();
    QApplication::setActiveWindow(nullptr);
    // Another window left by an earlier test may take the focus over, and then there would be
    // something to act on; the check is made only when there is not.
    if (!QApplication::focusWidget()) {
        App::MenuBar()->autoEnable();
        QVERIFY(!menuItem("EditCopy")->isEnabled());
        menuItem("EditPaste")->trigger(); // harmless
    }
}

void TestShell::fileTypeFilters()
{
    FileTypeGroup1::Initialize();
    // The display name comes first, then the patterns, with the text form before the plain one.
    QCOMPARE(FileTypeGroup1::vantoligame().filter(), QStringLiteral("Vantoli Player File (*.vtgtext *.vtg)"));
    QCOMPARE(FileTypeGroup1::vantolifile().filter(), QStringLiteral("Vantoli File (*.vtptext *.vtp)"));
    // A filter for two types joins their names with a semicolon and lists the patterns of both in
    // one pair of brackets.
    QCOMPARE(FileTypeGroup1::filter(FileTypeGroup1::Jpeg(), FileTypeGroup1::Png()),
             QStringLiteral("image/jpeg;image/png (*.jfif *.jpe *.jpeg *.jpg *.png)"));
    // Each call returns the same object, so the addresses in all() can be compared as well.
    QCOMPARE(&FileTypeGroup1::vantoligame(), &FileTypeGroup1::vantoligame());
    const QList<const FileType *> all = FileTypeGroup1::all();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.first(), &FileTypeGroup1::vantoligame());
    for (const FileType *t : all) {
        QVERIFY(t->Registered);
        QVERIFY(t->MimeType.isEmpty());
    }
    // Matching ignores capitals, and a game's extension is not accepted for a passage.
    QVERIFY(FileTypeGroup1::vantolifile().matches(QStringLiteral("Story.VTPTEXT")));
    QVERIFY(!FileTypeGroup1::vantolifile().matches(QStringLiteral("story.vtg")));
}

void TestShell::windowsCarryTheProgramIcon()
{
    // Given at start-up to the application, so every window without an icon of its own shows it.
    const QIcon icon = QGuiApplication::windowIcon();
    for (int px : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(px, px)), qPrintable(QString::number(px)));
    QCOMPARE(icon.pixmap(48).size(), QSize(48, 48));
    // An icon made separately for the window would have a key of its own, so equal keys mean the
    // application's icon is the one in use.
    QCOMPARE(mainWindow()->windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(AboutWindow::instance()->windowIcon().cacheKey(), icon.cacheKey());
}

void TestShell::splashNeverHidesABox_data()
{
    QTest::addColumn<bool>("boxFirst");
    QTest::newRow("the splash's time comes while a box is up") << true;
    QTest::newRow("a box comes while the splash is up") << false;
}

void TestShell::splashNeverHidesABox()
{
    QFETCH(bool, boxFirst);
    MainWindow *w = mainWindow();
    w->show();
    QMessageBox *boxSeen = nullptr;
    // Both rows end with the same step: the box has to be alone in front, and pressing OK lets the
    // waiting Dialogs::stop() return.
    auto answerTheBox = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        boxSeen = box;
        // Called from inside the box's own event loop, just as the timer would do it.
        if (boxFirst)
            w->TimerShowSplash_Action(); // its second has come
        // The box is the window in front, and no splash stands over it.
        QVERIFY(!SplashWnd::isOpenAndVisible());
        QCOMPARE(QApplication::activeModalWidget(), box);
        QVERIFY(box->isVisible());
        box->button(QMessageBox::Ok)->click();
    };
    ModalScript user; // the real dialogs: no scripted provider
    if (boxFirst) {
        // The step is laid down first, because stop() does not return until the box has been
        // answered.
        user.then(answerTheBox);
        Dialogs::stop(App::kMsg7(), w);
    } else {
        // The other way round: the splash is up and the box is opened from within its event loop.
        // The second step then has to find the splash gone.
        user.then([&](QWidget *modal) {
                QVERIFY2(qobject_cast<SplashWnd *>(modal), modal->metaObject()->className());
                Dialogs::stop(App::kMsg7(), w);
            })
            .then(answerTheBox);
        w->TimerShowSplash_Action();
    }
    // One modal window in the first case, the box; two in the second, the splash and then the box.
    // A smaller number would mean a step that never ran.
    QCOMPARE(user.ran(), boxFirst ? 1 : 2);
    QVERIFY(user.unexpected().isEmpty());
    QVERIFY(boxSeen);
    flushDeletes();
    QVERIFY(!SplashWnd::exists());
}

void TestShell::documentThatCannotBeOpenedAtStartup()
{
    const QString bad = m_dir.filePath(QStringLiteral("not a passage.vtp"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The extension sends the file to the passage reader, and this text is what the reader has to
    // turn down.
    file.write("These are notes, not a passage.");
    file.close();

    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    QString shown;
    ModalScript user;
    // Runs while Startup() is still waiting on the box, which is the only time the box and the
    // splash can be seen against each other.
    user.then([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        // Copied now, since the box may be gone by the time Startup() returns.
        shown = box->text();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        // The splash's second comes while the box is up: the box stays in front.
        // (Its timer may have fired already on a busy machine: it comes now.)
        MainWindow::instance()->TimerShowSplash->stop();
        MainWindow::instance()->TimerShowSplash_Action();
        QVERIFY(!SplashWnd::isOpenAndVisible());
        QCOMPARE(QApplication::activeModalWidget(), box);
        box->button(QMessageBox::Ok)->click();
    });
    App::Startup({bad});
    QCOMPARE(user.ran(), 1);
    QVERIFY(user.unexpected().isEmpty()); // the splash never came up
    QCOMPARE(shown, App::kMsg6());
    // The rejected file is the one named in the window.
    QCOMPARE(MainWindow::instance()->FileNameEditField->text(),
             QStringLiteral("not a passage.vtp"));
    QVERIFY(!Globals::ClozeLoaded);
}

// A main window that has never been shown, as at the start of a run.
MainWindow *freshMainWindow()
{
    // Deleted outright rather than closed, because a closed window could come back with its old
    // size and layout. exists() is asked first, as instance() would create one only to be thrown
    // away.
    if (MainWindow::exists())
        delete MainWindow::instance();
    flushDeletes();
    return MainWindow::instance();
}

void TestShell::passageAtStartupIsLaidOutOnce_data()
{
    // Whether the same 400 sentences are broken into paragraphs or run on as a single one.
    QTest::addColumn<bool>("paragraphs");
    QTest::newRow("paragraphs") << true;
    // Its one paragraph is laid out whole at once: twice would cost double.
    QTest::newRow("one paragraph") << false;
}

void TestShell::passageAtStartupIsLaidOutOnce()
{
    QFETCH(bool, paragraphs);
    QString text;
    // With paragraphs, every fourth sentence ends in a line break, which makes 100 of them. Either
    // way the text is long enough to need the scroll bar.
    for (int i = 1; i <= 400; ++i)
        text += QStringLiteral("The boat drifted past the mill and the old stone bridge.")
                + QLatin1String(paragraphs && i % 4 == 0 ? "\n" : " ");
    // Blanks are given by word number, counted from 1: in "The boat drifted past" word 3 is
    // "drifted", which is the one shown as {1} further down.
    Fixtures::buildPassage(text.trimmed(), {3, 9});
    const QString path = m_dir.filePath(QStringLiteral("long story.vtp"));
    QVERIFY(Fixtures::writePassageFile(path));
    // Building the passage filled the globals, so they are emptied to make sure that what is shown
    // later came from the file.
    Globals::ResetAllForTesting();

    MainWindow *w = freshMainWindow();
    QTextEdit *field = w->ClozePassageEditField;
    // Every layout of the passage reports the width it was made at.
    QList<qreal> widths;
    // Connected before Startup(), so that a layout made too early, while the window is still being
    // prepared, is caught too. That needs the very window Startup() will use.
    connect(field->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
            field, [&](const QSizeF &size) { widths << size.width(); });
    Provider provider;
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Startup({path});
    // The width the passage is finally shown at is known only when the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    field->document()->documentLayout()->documentSize(); // the rest of the layout, now

    QVERIFY(provider.messages.isEmpty());
    QVERIFY(Globals::ClozeLoaded);
    QCOMPARE(App::ClozeFile, path);
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("long story.vtp"));
    QVERIFY(field->toPlainText().startsWith(QStringLiteral("The boat {1}________________ past")));
    QCOMPARE(w->WordListBox->rowCount(), 2);
    // Laid out at the width it is shown at, beside its scroll bar, and at no other.
    QVERIFY(field->verticalScrollBar()->isVisible());
    // If start-up sets another policy while it loads, it has to be back at this one afterwards.
    QCOMPARE(field->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(!widths.isEmpty());
    // A layout made without the scroll bar, or before the window had its size, would have left a
    // different width in the list.
    for (qreal width : std::as_const(widths))
        QCOMPARE(width, qreal(field->viewport()->width()));
}

void TestShell::passageWithoutBlanksAtStartup()
{
    // Its game ends as it opens: the result sheet comes over the shown window.
    Fixtures::buildPassage(QStringLiteral("Nothing here is left out."), {});
    const QString path = m_dir.filePath(QStringLiteral("whole.vtp"));
    QVERIFY(Fixtures::writePassageFile(path));
    Globals::ResetAllForTesting();

    MainWindow *w = freshMainWindow();
    Provider provider;
    bool windowShown = false;
    provider.execAnswers << [&](QDialog *d) {
        // Noted at the moment the sheet would open: it has to be the result sheet, and the main
        // window has to be visible already.
        windowShown = qobject_cast<ReportWnd *>(d) && w->isVisible();
        return int(QDialog::Rejected);
    };
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Startup({path});

    // Exactly one dialog, so the result is not announced twice.
    QCOMPARE(provider.execTitles.size(), 1);
    QVERIFY(windowShown);
    QCOMPARE(w->ClozePassageEditField->toPlainText(), QStringLiteral("Nothing here is left out."));
}

void TestShell::speechStartsOnceTheWindowIsPainted()
{
    // Chosen before the window exists, so that no real speech engine is started in the test.
    SpeechSynthesizer::setEngineForTesting(QStringLiteral("none"));
    MainWindow *w = freshMainWindow();
    Provider provider;
    App::UsableArea = [] { return QRect(0, 0, 1440, 900); };
    App::Startup({});
    // Nothing of the speech engine before the window could be seen...
    QVERIFY(!VoiceGlobals::speech);
    // Startup() has returned by now, but the window is painted only when events are handled, which
    // happens while waiting here.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // ...and its synthesizer right after, for the whole run.
    QTRY_VERIFY(VoiceGlobals::speech);
    // As a child of the main window the synthesizer is deleted along with it.
    QCOMPARE(VoiceGlobals::speech->parent(), w);
    SpeechSynthesizer::setEngineForTesting(QString());
}

void TestShell::pageSetupWithNoPrinter()
{
    // With a printer present another dialog may come up, and the steps below would not fit it.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    mainWindow()->show();
    // Emptied so that the first dialog starts from the defaults and what is kept afterwards can
    // only come from it.
    Globals::PageSetup.clear();
    ModalScript user;
    user.then([](QWidget *modal) {
            // A page setup of its own, not a box saying there is none.
            auto *dlg = qobject_cast<PageSetupDialog *>(modal);
            QVERIFY2(dlg, modal->metaObject()->className());
            // Chosen by its page size number and not by its place in the list or its caption,
            // which may differ.
            dlg->PaperSize->setCurrentIndex(dlg->PaperSize->findData(int(QPageSize::Legal)));
            dlg->Landscape->setChecked(true);
            dlg->Buttons->button(QDialogButtonBox::Ok)->click();
        })
        .then([](QWidget *modal) {
            // The second time it starts from the setup kept the first time.
            auto *dlg = qobject_cast<PageSetupDialog *>(modal);
            QVERIFY2(dlg, modal->metaObject()->className());
            QCOMPARE(dlg->PaperSize->currentData().toInt(), int(QPageSize::Legal));
            QVERIFY(dlg->Landscape->isChecked());
            // Changed and then cancelled: the comparison of the kept setup below shows that this
            // choice is dropped.
            dlg->Portrait->setChecked(true);
            dlg->Buttons->button(QDialogButtonBox::Cancel)->click();
        });
    QVERIFY(!App::HandleMenuCommand(QStringLiteral("FilePageSetup")));
    const QString kept = Globals::PageSetup;
    QVERIFY(kept.contains(QLatin1String("orientation=landscape")));
    // The closing "&" is part of the search, because without it a page number such as 1 would also
    // be found in 12.
    QVERIFY(kept.contains(QStringLiteral("page=%1&").arg(int(QPageSize::Legal))));
    App::HandleMenuCommand(QStringLiteral("FilePageSetup"));
    QCOMPARE(Globals::PageSetup, kept);
    // Both calls opened a dialog; without this an unused second step would go unnoticed.
    QCOMPARE(user.ran(), 2);
    QVERIFY(user.unexpected().isEmpty());
}

void TestShell::printToPdfWithNoPrinter()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    MainWindow *w = mainWindow();
    w->show();
    // Text in the field is enough for printing here; no passage has been loaded.
    w->ClozePassageEditField->setPlainText(QStringLiteral("The duck swam to the far bank."));
    // With no setup kept, the first print has to go through the page setup before the print
    // dialog.
    Globals::PageSetup.clear();
    Globals::PlayerName.clear();
    const QString first = m_dir.filePath(QStringLiteral("first.pdf"));
    const QString second = m_dir.filePath(QStringLiteral("second.pdf"));

    // This step and the next are used for both prints, since the question and the name sheet come
    // each time.
    auto yes = [](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        QCOMPARE(box->text(), App::kMsgPrint());
        box->button(QMessageBox::Yes)->click();
    };
    auto name = [](QWidget *modal) {
        auto *sheet = qobject_cast<NameWnd *>(modal);
        QVERIFY2(sheet, modal->metaObject()->className());
        // The name is looked for again in the finished PDF.
        sheet->NameEF->setText(QStringLiteral("Ana"));
        sheet->PushButton1->click();
    };
    ModalScript user;
    // Four windows in a fixed order: the question, the name, the page setup and the print dialog.
    // Another order would give a step the wrong window, and its cast would fail.
    user.then(yes)
        .then(name)
        .then([](QWidget *modal) {
            auto *dlg = qobject_cast<PageSetupDialog *>(modal);
            QVERIFY2(dlg, modal->metaObject()->className());
            dlg->PaperSize->setCurrentIndex(dlg->PaperSize->findData(int(QPageSize::A5)));
            dlg->Buttons->button(QDialogButtonBox::Ok)->click();
        })
        .then([&](QWidget *modal) { printToFile(modal, first); });
    // Does not return until all four windows have been answered and the file has been printed.
    QVERIFY(App::HandleMenuCommand(QStringLiteral("FilePrint")));
    QCOMPARE(user.ran(), 4);
    QVERIFY(user.unexpected().isEmpty());
    const QString text = pdfText(first);
    // The heading, the name from the sheet and the passage, so each of the three sources reached
    // the page.
    for (const char *words : {"Cloze Passage", "Ana", "The duck swam to the far bank."})
        QVERIFY2(text.contains(QLatin1String(words)), qPrintable(text));
    // The paper size chosen on the way to printing is kept just as if it had come from the Page
    // Setup command.
    QVERIFY(Globals::PageSetup.contains(QStringLiteral("page=%1&").arg(int(QPageSize::A5))));

    // With a setup kept, the next print goes straight to the print dialog.
    user.then(yes).then(name).then([&](QWidget *modal) { printToFile(modal, second); });
    QVERIFY(App::HandleMenuCommand(QStringLiteral("FilePrint")));
    // The count runs on from the first print: 4 steps then and 3 now. An extra page setup would
    // have been given to the step for the print dialog.
    QCOMPARE(user.ran(), 7);
    QVERIFY(user.unexpected().isEmpty());
    QVERIFY(pdfText(second).contains(QLatin1String("The duck swam")));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
