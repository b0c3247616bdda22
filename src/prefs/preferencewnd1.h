#pragma once
// The preferences window: voices, sound, font.
#include "platform/singleinstance.h"

#include <QWidget>

class PreferenceWnd1 : public QWidget, public SingleInstance<PreferenceWnd1> {
    Q_OBJECT
public:
    PreferenceWnd1();
};
