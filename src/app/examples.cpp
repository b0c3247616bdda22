// Placeholder definitions until the example passages and manuals land.
#include "app/app.h"

void App::EnglishExample1_Action() {}
void App::EnglishExample2_Action() {}
void App::FrenchExample1_Action() {}
void App::FrenchExample2_Action() {}
void App::GermanExample1_Action() {}
void App::GermanExample2_Action() {}
void App::SpanishExample1_Action() {}
void App::SpanishExample2_Action() {}
void App::HelpPlayerHelp_Action() {}
void App::AppleAboutVantoli_Action() {}
