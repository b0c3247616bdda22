#include "app/splashwnd.h"

SplashWnd::SplashWnd() : QDialog(nullptr) {}
