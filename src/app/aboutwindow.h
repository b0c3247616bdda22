#pragma once
// The About window.
#include "platform/singleinstance.h"

#include <QWidget>

class AboutWindow : public QWidget, public SingleInstance<AboutWindow> {
    Q_OBJECT
public:
    AboutWindow();
};
