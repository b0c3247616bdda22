#include "prefs/preferencewnd1.h"

#include "app/app.h"

PreferenceWnd1::PreferenceWnd1() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(App::kPreferences1());
    // A movable modal window, shown with show().
    setWindowModality(Qt::ApplicationModal);
}
