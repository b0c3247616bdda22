#include "editor/playeroptionswindow.h"

PlayerOptionsWindow::PlayerOptionsWindow() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Player Options"));
}
