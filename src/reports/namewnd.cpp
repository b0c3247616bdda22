#include "reports/namewnd.h"

NameWnd::NameWnd() : QDialog(nullptr) {}
