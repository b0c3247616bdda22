#pragma once
// Asks the player's name before the passage is printed.
#include "platform/singleinstance.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class NameWnd : public QDialog, public SingleInstance<NameWnd> {
    Q_OBJECT
public:
    NameWnd();

    QLabel *StaticText1 = nullptr;
    QLineEdit *NameEF = nullptr;
    QPushButton *PushButton1 = nullptr;

    // Continue: keeps the name as typed, closes the sheet, prints the passage.
    void PushButton1_Action();
    // Shows the name kept so far, with the focus.
    void Event_Open();
    void setVisible(bool visible) override;

protected:
    // The sheet has no way back: Escape presses no button.
    void keyPressEvent(QKeyEvent *event) override;
};
