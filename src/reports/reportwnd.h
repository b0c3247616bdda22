#pragma once
// The result sheet shown at the end of a game.
#include "platform/singleinstance.h"

#include <QDialog>

class ReportWnd : public QDialog, public SingleInstance<ReportWnd> {
    Q_OBJECT
public:
    ReportWnd();
};
