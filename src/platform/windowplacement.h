#pragma once
// Places a top-level window by its frame, title bar and borders included.
#include <QRect>

class QWidget;

namespace WindowPlacement {

// Gives the window the frame rectangle frame: its frame's corner goes to the
// rectangle's corner and its inside is the rectangle less the frame. A window
// manager frames a window only once it is shown, so the inside is sized again
// whenever the frame's margins become known or change, until the frame fits
// once; after that the user's own moves and resizes are left alone.
void setFrameGeometry(QWidget *window, const QRect &frame);

} // namespace WindowPlacement
