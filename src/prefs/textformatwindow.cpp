#include "prefs/textformatwindow.h"

#include "play/mainwindow.h"

TextFormatWindow::TextFormatWindow() : QDialog(MainWindow::exists() ? MainWindow::instance() : nullptr)
{
    setWindowTitle(QStringLiteral("Change Text Formatting"));
    resize(436, 249);
}
