// Stand-in for the score rules until the shared core lands; same declarations.
#include "model/score.h"

#include "model/globals.h"

namespace Score {

qint64 percent(qint64 blanks, qint64 wrong)
{
    if (blanks == 0)
        return 0;
    return qint64(double(blanks - wrong) / double(blanks) * 100.0);
}

QString percentText(qint64 blanks, qint64 wrong)
{
    const qint64 p = percent(blanks, wrong);
    return (p == 0 ? QString() : QString::number(p)) + QStringLiteral(".0 %");
}

QString scoreText(qint64 blanks, qint64 wrong)
{
    return QString::number(blanks - wrong) + QLatin1Char('/') + QString::number(blanks);
}

bool applause(qint64 blanks, qint64 wrong) { return blanks > 0 && percent(blanks, wrong) == 100; }

QString reportText(const List<QString> &answers, const List<QString> &results, const QString &correct)
{
    QString out;
    for (qsizetype i = 1; i <= results.upperBound(); ++i) {
        if (!results.at(i).contains(correct))
            out += answers.at(i) + QStringLiteral(" - ") + results.at(i) + Globals::LineEnd;
    }
    return out;
}

QString clockText(qint64 seconds)
{
    return QString::number(seconds / 60) + QLatin1Char(':')
         + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace Score
