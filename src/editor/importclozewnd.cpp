#include "editor/importclozewnd.h"

ImportClozeWnd::ImportClozeWnd() : QDialog(nullptr) {}
