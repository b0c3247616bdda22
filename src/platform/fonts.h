#pragma once
// The faces the sheets and printouts are laid out in: "Arial" and "Times" are
// taken from the Liberation faces, which keep their metrics, whatever other
// faces claim those names on the machine.
#include <QFont>

namespace Fonts {
// "Arial" at a pixel size, for the sheets on screen.
QFont arial(int pixelSize, bool bold = false);
// "Times" at a point size, for paper.
QFont times(int pointSize, bool underline = false);
} // namespace Fonts
