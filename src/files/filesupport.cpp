/*
 * Small services for loading and saving: a parent for dialogs, a guarded open, the picture
 * button's state and the folder a file dialog starts in.
 */
#include "files/filesupport.h"

#include "model/globals.h"
#include "model/texts.h"
#include "play/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace FileSupport {

// Null without a main window, which Qt takes as no parent.
QWidget *dialogParent() { return MainWindow::exists() ? MainWindow::instance() : nullptr; }

bool openForReading(QFile &file)
{
    // A folder opens on some systems; it is not a file to read.
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    return file.open(QIODevice::ReadOnly);
}

void setPictureButton(bool hasPicture)
{
    QAction *button = MainWindow::instance()->Toolbar11->TBGraphic;
    button->setEnabled(hasPicture);
    button->setText(hasPicture ? AppTexts::kGraphicOn() : AppTexts::kGraphicOff());
}

QString firstFolder(bool desktop)
{
    if (!Globals::lastdir.isEmpty())
        return Globals::lastdir;
    const QString folder = QStandardPaths::writableLocation(
        desktop ? QStandardPaths::DesktopLocation : QStandardPaths::DocumentsLocation);
    // The standard location can come back empty or name a folder that was never created, so both
    // are tested before it is used.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

} // namespace FileSupport
