#pragma once
// The dictionary window: look-ups of words.
#include "platform/singleinstance.h"

#include <QWidget>

class DictWnd : public QWidget, public SingleInstance<DictWnd> {
    Q_OBJECT
public:
    DictWnd();
};
