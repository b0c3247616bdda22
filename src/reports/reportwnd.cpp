#include "reports/reportwnd.h"

ReportWnd::ReportWnd() : QDialog(nullptr) {}
