#pragma once
// The result sheet shown at the end of a game: it stops the game clock and
// shows the player's name, the score, the wrong tries and the percentage.
#include "platform/singleinstance.h"

#include <QDialog>

class QLabel;
class QLineEdit;

class ReportWnd : public QDialog, public SingleInstance<ReportWnd> {
    Q_OBJECT
public:
    ReportWnd();

    QLineEdit *NameEF = nullptr;
    QLabel *CorrectEF = nullptr;
    QLabel *IncorrectEF = nullptr;
    QLabel *PercentageEF = nullptr;

    // The sheet's opening: stops the clock and fills in the counts.
    void Event_Open();
};
