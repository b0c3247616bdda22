#pragma once
// Where the counters and their neighbours stand: the designed places, with
// each counter as wide as it must be to show its largest number in its font,
// and the labels to its right moved along; and a message line that shows its
// whole text.
#include <QRect>

class QFontMetrics;
class QLabel;

namespace HeaderLayout {

// The header strip's labels, in strip coordinates.
struct Places {
    QRect wordsLeft;     // WordsLeftLabel
    QRect doneMessage;   // DoneMessageLabel
    QRect incorrect;     // IncorrectLabel
    QRect incorrectText; // StaticText5
    QRect answer;        // AnswerLabel
};

// The designed width of a header counter, and of a status strip counter.
constexpr int kCounterWidth = 40;
constexpr int kStatusCounterWidth = 45;
// Counts run to 65,535 items: five digits.
constexpr int kDigits = 5;

// The places for counters counterWidth wide (never narrower than designed) in
// a strip stripWidth wide. The message line keeps its right end; it gives up
// the width the counters take.
Places place(int counterWidth, int stripWidth);

// The width that shows `digits` digits in full in a font, for a label and for
// a frameless line edit (which keeps a small margin of its own on each side).
int labelWidth(const QFontMetrics &fm, int digits = kDigits);
int lineEditWidth(const QFontMetrics &fm, int digits = kDigits);

// The message line's place for a text textWidth wide: its designed place
// while the text fits there; otherwise wider, centred on it as far as the room
// from minLeft to maxRight (both inside) allows, and at most all that room.
QRect messagePlace(const QRect &designed, int textWidth, int minLeft, int maxRight);

// Keeps the message line's whole text in view: at its designed place (the
// place the strip's layout gives it, right of leftNeighbour) while it fits,
// else widened into the strip's free room beside it, and only when even that
// is too narrow in a smaller font. Follows the text, the strip's width and
// the neighbour's place.
void keepMessageWhole(QLabel *message, QLabel *leftNeighbour);

} // namespace HeaderLayout
