#pragma once
// The main window's toolbar: ten buttons with spaces and separators between
// them. A click is dispatched on the clicked item's caption (its text()); the
// captions of the speech, look-up, clock and picture buttons carry on/off state.
#include <QToolBar>

class QAction;

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    // The kinds of item, as the "buttonStyle" property of each item holds them.
    enum Style { PushButton = 0, Separator = 1, FixedSpace = 5, FlexibleSpace = 6 };

    explicit Toolbar1(QWidget *parent = nullptr);

    // Every item, left to right; each item's objectName is its member's name.
    QAction *ToolItem5 = nullptr;
    QAction *TBGame = nullptr;
    QAction *ToolItem9 = nullptr;
    QAction *TBSave = nullptr;
    QAction *ToolItem1 = nullptr;
    QAction *TBPrint = nullptr;
    QAction *ToolItem2 = nullptr;
    QAction *ToolItem6 = nullptr;
    QAction *TBFormat = nullptr;
    QAction *TBReset = nullptr;
    QAction *ToolItem7 = nullptr;
    QAction *ToolItem10 = nullptr;
    QAction *TBSpeak = nullptr;
    QAction *TBDictionary = nullptr;
    QAction *TBTimer = nullptr;
    QAction *TBGraphic = nullptr;
    QAction *ToolItem11 = nullptr;
    QAction *ToolItem8 = nullptr;
    QAction *ToolItem3 = nullptr;
    QAction *TBHelp = nullptr;
    QAction *ToolItem4 = nullptr;

    // The icon of a named picture of the resources, loaded once; null when missing.
    static QIcon namedIcon(const QString &name);

signals:
    // A push button was clicked (the main window handles it).
    void Action(Toolbar1 *toolbar, QAction *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
