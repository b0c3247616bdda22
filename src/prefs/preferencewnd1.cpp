#include "prefs/preferencewnd1.h"

PreferenceWnd1::PreferenceWnd1() : QWidget(nullptr, Qt::Window) {}
