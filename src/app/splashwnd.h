#pragma once
// The start-up picture over the main window; a click closes it.
#include "platform/singleinstance.h"

#include <QDialog>

class PictureCanvas;

class SplashWnd : public QDialog, public SingleInstance<SplashWnd> {
    Q_OBJECT
public:
    SplashWnd();

    static constexpr int DesignWidth = 637;
    static constexpr int DesignHeight = 598;

    // The Left of the splash for the first screen's usable width and the main
    // window's width; counted from the screen's left edge.
    static int PlacedLeft(int usableWidth, int mainWidth, int ownWidth = DesignWidth);

    // ---- controls ----
    QWidget *Rectangle1 = nullptr;
    PictureCanvas *Canvas2 = nullptr;
    PictureCanvas *Canvas3 = nullptr;
    PictureCanvas *Canvas1 = nullptr;

    // The frame's fill, chosen when the window opened.
    QColor frameFill() const;

    // Shows the splash modally, unless a message box or another modal dialog is
    // up: the splash never hides a box, so it gives way (and closes) instead.
    int exec() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
