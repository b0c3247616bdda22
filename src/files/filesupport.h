#pragma once
// Small pieces the file operations share.
#include <QString>

class QFile;
class QWidget;

namespace FileSupport {
// The main window, as the parent of the file operations' messages and dialogs.
QWidget *dialogParent();
// Opens a regular file read-only; false for a folder or anything unreadable.
bool openForReading(QFile &file);
// Enabled with "Show Image" when there is a picture, else disabled with "Hide Image".
void setPictureButton(bool hasPicture);
// First folder of a dialog: the folder last used, else the given standard
// folder, else the home folder.
QString firstFolder(bool desktop);
// The folder that holds a chosen file.
QString folderOf(const QString &path);
} // namespace FileSupport
