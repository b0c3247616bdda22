#include "play/toolbar1.h"

#include "app/app.h"

#include <QAction>

Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar11"));
    auto add = [this](const char *name, const QString &caption, bool enabled) {
        QAction *a = addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        return a;
    };
    TBGame = add("TBGame", App::kTBOpenGame(), true);
    TBSave = add("TBSave", App::kTBSaveGame(), false);
    TBPrint = add("TBPrint", App::kTBPrint(), true);
    TBFormat = add("TBFormat", App::kTBFormat(), true);
    TBReset = add("TBReset", App::kTBReset(), false);
    TBSpeak = add("TBSpeak", App::kTBSpeakOff(), true);
    TBDictionary = add("TBDictionary", App::kTBDictionaryOff(), true);
    TBTimer = add("TBTimer", App::kTBClockOff(), true);
    TBGraphic = add("TBGraphic", App::kGraphicOn(), false);
    TBHelp = add("TBHelp", App::kTBHelp(), true);
}
