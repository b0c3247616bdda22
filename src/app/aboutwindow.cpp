#include "app/aboutwindow.h"

AboutWindow::AboutWindow() : QWidget(nullptr, Qt::Window) {}
