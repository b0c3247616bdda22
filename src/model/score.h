#pragma once
// The rules of the score, shared by the play window, the result sheet and the reports.
#include "platform/list.h"

#include <QString>

namespace Score {
// (S - I) / S in double, times 100, cut toward zero; 0 when there is no blank.
qint64 percent(qint64 blanks, qint64 wrong);
// The percentage as "##.0" + " %": "60.0 %", "-40.0 %", ".0 %".
QString percentText(qint64 blanks, qint64 wrong);
// "S-I" + "/" + "S".
QString scoreText(qint64 blanks, qint64 wrong);
// Applause only when there are blanks and every one was right first time.
bool applause(qint64 blanks, qint64 wrong);
// One line per blank whose result does not contain correct: answer + " - " + result + line end.
QString reportText(const List<QString> &answers, const List<QString> &results, const QString &correct);
// The clock as the title shows it: "m:ss".
QString clockText(qint64 seconds);
} // namespace Score
