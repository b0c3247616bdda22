// The example passages of the Cloze Examples menu, the help manual and About.
#include "app/aboutwindow.h"
#include "app/app.h"
#include "app/resources.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QLineEdit>
#include <QUrl>

// Both tests that can stop the change come before the first step that touches the passage, so a
// missing example or a Cancel leaves the running game as it was. The menus and the main window are
// brought up to date only once the new passage is in the model.
void App::OpenExample(const QString &fileName, const QString &shownName)
{
    Globals::countrycode = Globals::FindLocale();
    const QString path = Resources::file(fileName);
    // Tested before the save question, so nobody is asked to save a game for an example that
    // cannot be opened.
    if (path.isEmpty())
        return;
    // Must come before NewCloze, which empties the very game the question offers to save.
    if (!SaveChangedGameFirst())
        return;
    NewCloze();
    LoadCloze(path);
    Event_EnableMenuItems();
    MainWindow *main = MainWindow::instance();
    main->ResetWords();
    // The window shows the label, such as "English 1", not the file name 5DuckEN.vtp.
    main->FileNameEditField->setText(shownName);
    // Set last, so it holds whatever the steps above did to the flag. The example then counts as a
    // changed game, and the next replacement or close asks about saving it.
    ClozeModified = true;
}

// Each action pairs a resource file with the label shown for it. The file name has to match the
// resource exactly: the second English example, Goldy3Bears.vtp, carries no language ending, while
// the French one is Goldy3BearsFR.vtp.
void App::EnglishExample1_Action() { OpenExample(QStringLiteral("5DuckEN.vtp"), QStringLiteral("English 1")); }
void App::EnglishExample2_Action() { OpenExample(QStringLiteral("Goldy3Bears.vtp"), QStringLiteral("English 2")); }
void App::FrenchExample1_Action() { OpenExample(QStringLiteral("5DuckFR.vtp"), QStringLiteral("French 1")); }
void App::FrenchExample2_Action() { OpenExample(QStringLiteral("Goldy3BearsFR.vtp"), QStringLiteral("French 2")); }
void App::GermanExample1_Action() { OpenExample(QStringLiteral("5DuckDE.vtp"), QStringLiteral("German 1")); }
void App::GermanExample2_Action() { OpenExample(QStringLiteral("Goldy3BearsDE.vtp"), QStringLiteral("German 2")); }
void App::SpanishExample1_Action() { OpenExample(QStringLiteral("5DuckES.vtp"), QStringLiteral("Spanish 1")); }
void App::SpanishExample2_Action() { OpenExample(QStringLiteral("Goldy3BearsES.vtp"), QStringLiteral("Spanish 2")); }

// Upper-casing makes the match ignore letter case: "de" becomes "DE" and gives
// ClozeManualV3DE.pdf. An empty code, or one such as "it", falls through to the English manual.
QString App::HelpManualFileName(const QString &languageCode)
{
    // The whole code must match: "pt_BR" or "zh_CN" get the English manual.
    const QString code = languageCode.toUpper();
    if (code == QLatin1String("ES"))
        return QStringLiteral("ClozeManualV3ES.pdf");
    if (code == QLatin1String("FR"))
        return QStringLiteral("ClozeManualV3FR.pdf");
    if (code == QLatin1String("DE"))
        return QStringLiteral("ClozeManualV3DE.pdf");
    return QStringLiteral("ClozeManualV3.pdf");
}

namespace {
// Help that does nothing visible leaves the user guessing: say which file it was.
void tellManualNotOpened(const QString &fileName, const QString &explanation)
{
    Dialogs::message(
        Dialogs::Icon::Caution,
        QStringLiteral("The help manual \u201c%1\u201d could not be opened.").arg(fileName),
        explanation, {Dialogs::Button::OK}, Dialogs::Button::OK,
        MainWindow::exists() ? MainWindow::instance() : nullptr);
}
} // namespace

void App::OpenHelpManual()
{
    const QString fileName = HelpManualFileName(Globals::FindLocale());
    const QString path = Resources::file(fileName);
    if (path.isEmpty()) {
        // An empty folder means the resources folder itself was not found; otherwise only the
        // manual is missing, and the message names the folder searched.
        const QString folder = Resources::folder();
        tellManualNotOpened(fileName,
                            folder.isEmpty()
                                ? QStringLiteral("The program's resources folder is missing.")
                                : QStringLiteral("It is missing from the folder\n%1").arg(folder));
        return;
    }
    // The callback holds its own copies of both strings, so it still works if the answer arrives
    // after this function has returned.
    Dialogs::provider().openDocument(path, [fileName, path](bool opened) {
        if (!opened)
            tellManualNotOpened(fileName,
                                QStringLiteral("No program for PDF files is installed, or it could "
                                               "not open the file:\n%1")
                                    .arg(path));
    });
}

void App::HelpPlayerHelp_Action() { OpenHelpManual(); }

void App::AppleAboutVantoli_Action()
{
    // Showing a window that is already open does not bring it forward, hence the raise and the
    // activation after it.
    AboutWindow *about = AboutWindow::instance();
    about->show();
    about->raise();
    about->activateWindow();
}
