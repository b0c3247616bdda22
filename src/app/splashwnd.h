#pragma once
// The splash window shown over the main window at start.
#include "platform/singleinstance.h"

#include <QDialog>

class SplashWnd : public QDialog, public SingleInstance<SplashWnd> {
    Q_OBJECT
public:
    SplashWnd();
};
