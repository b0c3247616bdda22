#include "prefs/preferencewnd1.h"

#include "model/texts.h"

PreferenceWnd1::PreferenceWnd1() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(AppTexts::kPreferences1());
    // A movable modal window, shown with show().
    setWindowModality(Qt::ApplicationModal);
}
