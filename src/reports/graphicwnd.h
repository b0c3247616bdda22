#pragma once
// The floating picture window: paints the passage's picture stretched to its
// size, beside the main window, with portrait pictures kept in proportion and
// on the screen.
#include "platform/singleinstance.h"

#include <QWidget>

class GraphicWnd : public QWidget, public SingleInstance<GraphicWnd> {
    Q_OBJECT
public:
    GraphicWnd();

    // Background and left edge, fixed for the window's life.
    void Event_Open();
    // Keeps a portrait picture in proportion: the height follows the width,
    // within the screen's usable height.
    void Event_Activate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
