#pragma once
// The floating picture window: paints the passage's picture scaled to its size.
#include "platform/singleinstance.h"

#include <QWidget>

class GraphicWnd : public QWidget, public SingleInstance<GraphicWnd> {
    Q_OBJECT
public:
    GraphicWnd();

protected:
    void paintEvent(QPaintEvent *event) override;
};
