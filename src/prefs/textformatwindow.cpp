#include "prefs/textformatwindow.h"

TextFormatWindow::TextFormatWindow() : QDialog(nullptr) {}
