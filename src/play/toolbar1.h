#pragma once
// The main window's toolbar. A click is dispatched on the clicked item's
// caption; four captions carry on/off state.
#include <QToolBar>

class QAction;

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget *parent = nullptr);

    QAction *TBGame = nullptr;
    QAction *TBSave = nullptr;
    QAction *TBPrint = nullptr;
    QAction *TBFormat = nullptr;
    QAction *TBReset = nullptr;
    QAction *TBSpeak = nullptr;
    QAction *TBDictionary = nullptr;
    QAction *TBTimer = nullptr;
    QAction *TBGraphic = nullptr;
    QAction *TBHelp = nullptr;
};
