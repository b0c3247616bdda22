// The open and save dialogs in front of the passage and game files.
#include "app/app.h"
#include "app/filetypegroup1.h"
#include "files/filesupport.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {
// The open dialog of the passage and game files; remembers the chosen folder.
// Empty when cancelled.
QString chooseFileToOpen(const QString &title, const FileType &type)
{
    Dialogs::FileRequest request;
    request.kind = Dialogs::FileRequest::Open;
    request.parent = FileSupport::dialogParent();
    request.directory = FileSupport::firstFolder(false);
    request.title = title;
    request.filters = {type.filter()};
    const QString path = Dialogs::provider().file(request);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!path.isEmpty())
        Globals::lastdir = FileSupport::folderOf(path);
    return path;
}
} // namespace

// True means the caller may replace the current game: nothing was changed, the game was saved, or
// the user answered No. Cancel gives false, and so does a Yes whose save is cancelled or fails.
bool App::SaveChangedGameFirst(QWidget *parent)
{
    if (!ClozeModified)
        return true;
    // A game without a file gets kMsg1 alone; otherwise the file name, without its folder, stands
    // between kMsg2 and kMsg3.
    const QString question =
        ClozeFile.isEmpty() ? kMsg1() : kMsg2() + QFileInfo(ClozeFile).fileName() + kMsg3();
    using Dialogs::Button;
    const Button answer = Dialogs::message(Dialogs::Icon::Question, question, {},
                                           {Button::Yes, Button::No, Button::Cancel}, Button::Yes,
                                           parent ? parent : FileSupport::dialogParent());
    if (answer == Button::Yes)
        // A game that was meant to be kept is not thrown away unsaved.
        return SaveClozeGameFile();
    return answer == Button::No;
}

void App::OpenClozeFile(bool)
{
    if (!SaveChangedGameFirst())
        return;

    const QString path = chooseFileToOpen(kMsg4(), FileTypeGroup1::vantolifile());
    if (path.isEmpty()) {
        Event_EnableMenuItems();
        return;
    }

    // Runs only once a path is chosen, so cancelling the dialog keeps the current game.
    NewCloze();
    LoadCloze(path);
    // With an upper bound of 2 or less the file is not taken as the current one: ClozeFile, the
    // name field and the display are not set here.
    if (Globals::Words.upperBound() > 2) {
        ClozeFile = path;
        MainWindow *w = MainWindow::instance();
        w->FileNameEditField->setText(QFileInfo(path).fileName());
        w->UpdateDisplay(true, false);
    }
    Event_EnableMenuItems();
}

bool App::SaveClozeGameFile()
{
    Dialogs::FileRequest request;
    request.kind = Dialogs::FileRequest::Save;
    request.parent = FileSupport::dialogParent();
    request.directory = FileSupport::firstFolder(true);
    request.prompt = kMsg5();
    request.suggestedName = MainWindow::instance()->FileNameEditField->text();
    request.title = kFileSave4();
    request.filters = {FileTypeGroup1::vantoligame().filter()};
    QString path = Dialogs::provider().file(request);
    if (path.isEmpty())
        return false;
    Globals::lastdir = FileSupport::folderOf(path);

    // A game never lands on a passage or any other kind of file.
    if (!FileTypeGroup1::vantoligame().matches(path))
        path += QStringLiteral(".vtg");
    // Checked after the suffix is added, because the final name may differ from the one chosen in
    // the dialog: "story.txt" becomes "story.txt.vtg", which may exist already.
    if (QFileInfo::exists(path)) {
        const Dialogs::Button answer = Dialogs::message(
            Dialogs::Icon::Caution,
            QStringLiteral("\"%1\" already exists. Do you want to replace it?")
                .arg(QFileInfo(path).fileName()),
            {}, {Dialogs::Button::Yes, Dialogs::Button::No}, Dialogs::Button::No,
            FileSupport::dialogParent());
        // Refusing to replace counts as not saved, so SaveChangedGameFirst stops its caller too.
        if (answer != Dialogs::Button::Yes)
            return false;
    }
    return SaveClozeGame(path);
}

void App::OpenClozeGameFile()
{
    // The question comes before the dialog, so a Cancel here ends the action before a file is
    // chosen.
    if (!SaveChangedGameFirst())
        return;
    const QString path = chooseFileToOpen(kFileSave3(), FileTypeGroup1::vantoligame());
    if (path.isEmpty()) {
        Event_EnableMenuItems();
        return;
    }
    LoadClozeGame(path);
    Event_EnableMenuItems();
}
