#pragma once
// Places a top-level window by its frame, title bar and borders included, and
// keeps the windows that float over it attached when its native window is made
// again.
#include <QRect>

class QWidget;

namespace WindowPlacement {

// Gives the window the frame rectangle frame: its frame's corner goes to the
// rectangle's corner and its inside is the rectangle less the frame. A window
// manager frames a window only once it is shown, so the inside is sized again
// whenever the frame's margins become known or change, until the frame fits
// once; after that the user's own moves and resizes are left alone.
void setFrameGeometry(QWidget *window, const QRect &frame);

// Qt makes a window's native window again when a child needs another kind of
// surface (the first web view in it), and the windows it owns (its child
// windows: tool windows, sheets) lose it as their transient parent: the
// window manager then stacks them as it likes, behind it. From this call on,
// each time that happens they are attached to the new native window, and
// those on screen are shown anew, without taking the focus, so that the
// window manager learns of it.
void keepOwnedWindowsAttached(QWidget *window);

} // namespace WindowPlacement
