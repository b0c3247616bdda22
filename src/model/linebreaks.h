#pragma once
// Runs of text with no place to break a line. Qt's word wrap lays out such a
// run in the square of its length (every line of it looks for the run's end
// before it falls back to a break anywhere), so a text area holding one wraps
// anywhere instead: these rules find the runs, without a widget.
#include <QStringView>

namespace LineBreaks {

// Longer runs than this many UTF-16 units make a text area wrap anywhere.
inline constexpr qsizetype kLongRun = 1000;

// Whether text holds a run of more than bound UTF-16 units between two places
// where Qt's text layout may break a line: a white space other than a no-break
// space, or a line-break opportunity of the Unicode rules as the layout applies
// them (Korean breaks at spaces only). The cost grows with the text's length
// alone, and a long run ends the search.
bool hasLongRun(QStringView text, qsizetype bound = kLongRun);

// The same around text[from, to), say after an edit there, looking only a
// little more than bound units beyond each end: a run longer than bound that
// touches the range is always found, one wholly beyond that window never.
bool hasLongRunNear(QStringView text, qsizetype from, qsizetype to, qsizetype bound = kLongRun);

} // namespace LineBreaks
