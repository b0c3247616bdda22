#pragma once
// The sheet that sets the passage font and size.
#include "platform/singleinstance.h"

#include <QDialog>

class TextFormatWindow : public QDialog, public SingleInstance<TextFormatWindow> {
    Q_OBJECT
public:
    TextFormatWindow();
};
