#pragma once
// Text areas that never freeze on a long run: an area followed here wraps at
// word boundaries, and anywhere while its text holds a run longer than
// LineBreaks::kLongRun with no place to break (Qt's word wrap lays such a run
// out in the square of its length). The choice is made on every change of the
// text before Qt lays the change out; no character is added to the text.
#include <QString>

class QPlainTextEdit;
class QTextEdit;

namespace LineWrap {

// From now on, every change of the area's text (set, typed, pasted, dropped,
// undone) chooses the wrap; a change looks again only at the paragraphs it
// touched, and where it only added text, only around what it added.
void follow(QTextEdit *area);
void follow(QPlainTextEdit *area);

// Replaces the whole text of a followed area, the wrap chosen for the new text
// first. Where the wrap changes, the old text goes before it does, so that
// neither text is laid out twice.
void setPlainText(QTextEdit *area, const QString &text);
void setPlainText(QPlainTextEdit *area, const QString &text);

} // namespace LineWrap
