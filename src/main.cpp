#include "app/app.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The web view's sandbox refuses to run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    // Documents opened from the desktop arrive as paths on the command line.
    App::Startup(app.arguments().mid(1));
    return App::Run();
}
