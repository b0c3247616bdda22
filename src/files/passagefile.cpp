// Placeholder definitions until the file readers and writers land.
#include "app/app.h"

void App::NewCloze() {}
void App::LoadCloze(const QString &) {}
QString App::GetVersion() { return QString::number(MajorVersion); }
bool App::SaveClozeGame(const QString &) { return false; }
bool App::LoadClozeGame(const QString &) { return false; }
void App::OpenClozeFile(bool) {}
bool App::SaveClozeGameFile() { return false; }
void App::OpenClozeGameFile() {}
