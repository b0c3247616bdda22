/*
 * Builds the toolbar in its constructor and turns clicks into a signal that carries the toolbar
 * and the clicked action. Two local helpers make the items, one for gaps and separators and one
 * for buttons, and the order of their calls is the order on screen. Both store a style and a tip
 * as dynamic properties on the action. The event filter, installed on the buttons, later reads the
 * tip back to decide whether a tooltip may appear. Button icons come from a cache shared by all
 * callers.
 */
#include "play/toolbar1.h"

#include "model/texts.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QToolButton>

namespace {
const char *const kStyle = "buttonStyle";
const char *const kTip = "tip";
} // namespace

QIcon Toolbar1::namedIcon(const QString &name)
{
    // Lives as long as the program and is used without a lock, so calls belong on the GUI thread.
    static QHash<QString, QIcon> loaded;
    auto it = loaded.constFind(name);
    if (it != loaded.constEnd())
        return *it;
    // For the name Help32 the path is :/icons/Help32.png.
    const QString path = QStringLiteral(":/icons/%1.png").arg(name);
    if (!QFile::exists(path))
        return {}; // looked for again next time, once the resources are there
    QIcon icon(path);
    loaded.insert(name, icon);
    return icon;
}

Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar11"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    // Unlike NoContextMenu, this policy does not hand the right click to the parent, so a main
    // window's menu for hiding toolbars does not open from here.
    setContextMenuPolicy(Qt::PreventContextMenu);

    const QString untitled = QStringLiteral("Untitled");
    auto space = [&](const char *name, Style style) {
        QAction *a = nullptr;
        if (style == Separator) {
            a = addSeparator();
        } else {
            auto *w = new QWidget(this);
            if (style == FlexibleSpace)
                w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            else
                w->setFixedWidth(8);
            // addWidget takes ownership of the spacer and returns the action that stands for it,
            // so a spacer can be named and tagged like any other item.
            a = addWidget(w);
        }
        a->setObjectName(QLatin1String(name));
        a->setText(untitled);
        a->setProperty(kStyle, int(style));
        a->setProperty(kTip, QString());
        return a;
    };
    auto button = [&](const char *name, const QString &caption, const char *icon,
                      const QString &tip, bool enabled) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        a->setProperty(kStyle, int(PushButton));
        a->setToolTip(tip);
        a->setProperty(kTip, tip);
        a->setIcon(namedIcon(QLatin1String(icon)));
        addAction(a);
        // The toolbar makes the button for an action during addAction, so this lookup has to come
        // after that call.
        if (QWidget *w = widgetForAction(a)) {
            w->setObjectName(QLatin1String(name));
            w->installEventFilter(this);
        }
        return a;
    };

    ToolItem5 = space("ToolItem5", FixedSpace);
    TBGame = button("TBGame", AppTexts::kTBOpenGame(), "icons8open32", {}, true);
    ToolItem9 = space("ToolItem9", FixedSpace);
    TBSave = button("TBSave", AppTexts::kTBSaveGame(), "icons8save32", {}, false);
    ToolItem1 = space("ToolItem1", FixedSpace);
    TBPrint = button("TBPrint", AppTexts::kTBPrint(), "icons8print32", {}, true);
    ToolItem2 = space("ToolItem2", FixedSpace);
    ToolItem6 = space("ToolItem6", Separator);
    TBFormat = button("TBFormat", AppTexts::kTBFormat(), "New32", AppTexts::kTBFormat1(), true);
    TBReset = button("TBReset", AppTexts::kTBReset(), "icons8broom32", AppTexts::kTBReset1(), false);
    ToolItem7 = space("ToolItem7", Separator);
    ToolItem10 = space("ToolItem10", FixedSpace);
    TBSpeak = button("TBSpeak", AppTexts::kTBSpeakOff(), "Girl32", AppTexts::kTBSpeak5(), true);
    TBDictionary = button("TBDictionary", AppTexts::kTBDictionaryOff(), "icons8dictionary32",
                          AppTexts::kTBDictionary1(), true);
    TBTimer = button("TBTimer", AppTexts::kTBClockOff(), "icons8timer32", AppTexts::kTBClock1(), true);
    TBGraphic = button("TBGraphic", AppTexts::kGraphicOn(), "icons8Graphic32", {}, false);
    ToolItem11 = space("ToolItem11", FixedSpace);
    ToolItem8 = space("ToolItem8", Separator);
    ToolItem3 = space("ToolItem3", FlexibleSpace);
    TBHelp = button("TBHelp", AppTexts::kTBHelp(), "Help32", {}, true);
    ToolItem4 = space("ToolItem4", FixedSpace);

    connect(this, &QToolBar::actionTriggered, this, [this](QAction *a) { emit Action(this, a); });
}

bool Toolbar1::eventFilter(QObject *watched, QEvent *event)
{
    // A button without a tooltip of its own shows none (Qt would show its caption).
    if (event->type() == QEvent::ToolTip) {
        auto *b = qobject_cast<QToolButton *>(watched);
        // Returning true swallows the event before Qt handles it. TBGame, built with an empty tip,
        // ends here; a button with a tip falls through to the normal tooltip.
        if (b && b->defaultAction() && b->defaultAction()->property(kTip).toString().isEmpty())
            return true;
    }
    return QToolBar::eventFilter(watched, event);
}
