#include "editor/playeroptionswindow.h"

PlayerOptionsWindow::PlayerOptionsWindow() : QDialog(nullptr) {}
