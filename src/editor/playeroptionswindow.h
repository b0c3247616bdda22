#pragma once
// The passage editor.
#include "platform/singleinstance.h"

#include <QDialog>

class PlayerOptionsWindow : public QDialog, public SingleInstance<PlayerOptionsWindow> {
    Q_OBJECT
public:
    PlayerOptionsWindow();
};
