#pragma once
// Asks the player's name before the passage is printed.
#include "platform/singleinstance.h"

#include <QDialog>

class NameWnd : public QDialog, public SingleInstance<NameWnd> {
    Q_OBJECT
public:
    NameWnd();
};
