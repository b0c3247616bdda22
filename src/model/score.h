#pragma once
// The rules of the score, shared by the play window, the result sheet and the
// printed reports: the percentage, the score and report texts, the clock text.
#include "model/list.h"

#include <QString>

namespace Score {
// (blanks - wrong) / blanks in double precision, times 100, cut toward zero;
// 0 when there is no blank.
qint64 percent(qint64 blanks, qint64 wrong);
// The percentage as "##.0" followed by " %": "60.0 %", "-40.0 %", ".0 %" for 0.
QString percentText(qint64 blanks, qint64 wrong);
// blanks - wrong, "/", blanks: "3/5", "-1/2", "0/0".
QString scoreText(qint64 blanks, qint64 wrong);
// Applause: there were blanks and the percentage is 100.
bool applause(qint64 blanks, qint64 wrong);
// One line per blank whose result does not contain correct: the answer, " - ",
// the result and a line end.
QString reportText(const List<QString> &answers, const List<QString> &results,
                   const QString &correct);
// The clock as the title shows it: whole minutes, ":", two-digit seconds.
QString clockText(qint64 seconds);
} // namespace Score
