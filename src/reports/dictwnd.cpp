#include "reports/dictwnd.h"

DictWnd::DictWnd() : QWidget(nullptr, Qt::Window) {}
