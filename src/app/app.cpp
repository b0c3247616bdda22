#include "app/app.h"

App *App::instance()
{
    static App *app = new App();
    return app;
}
