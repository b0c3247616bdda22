#include "app/app.h"

App *App::instance()
{
    static App *app = new App();
    return app;
}

// Placeholder definitions until the application shell lands.
void App::Event_Open() {}
void App::Event_EnableMenuItems() {}
void App::Event_OpenDocument(const QString &) {}
void App::FileNew_Action() {}
void App::FileOpenSavedGame_Action() {}
void App::FileSave_Action() {}
void App::FileOpenCloze_Action() {}
void App::FilePageSetup_Action() {}
void App::FilePrint_Action() {}
void App::EditPreferences_Action() {}
void App::ClozeResetAnswers_Action() {}
void App::FontItem_Action() {}
void App::OptionsOpenDictionaryWindow_Action() {}
