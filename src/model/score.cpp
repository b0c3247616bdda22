// The rules of the score.
#include "model/score.h"

#include "model/globals.h"

namespace Score {

qint64 percent(qint64 blanks, qint64 wrong)
{
    // Only zero is caught here: 0/0 in double is not a number, and casting that to qint64 is
    // undefined.
    if (blanks == 0)
        return 0;
    // The quotient first, then the product: 29 of 50 gives 57, not 58.
    return qint64(double(blanks - wrong) / double(blanks) * 100.0);
}

QString percentText(qint64 blanks, qint64 wrong)
{
    // "##.0": a zero shows no digit before the point.
    const qint64 p = percent(blanks, wrong);
    return (p == 0 ? QString() : QString::number(p)) + QStringLiteral(".0 %");
}

QString scoreText(qint64 blanks, qint64 wrong)
{
    return QString::number(blanks - wrong) + QStringLiteral("/") + QString::number(blanks);
}

// Because percent cuts off the fraction, 199 right out of 200 is 99.5, becomes 99 and earns no
// applause.
bool applause(qint64 blanks, qint64 wrong) { return blanks > 0 && percent(blanks, wrong) == 100; }

QString reportText(const List<QString> &answers, const List<QString> &results,
                   const QString &correct)
{
    QString report;
    // Entries count from 1. The results alone set the end, and the answer is read at the same
    // index.
    for (qint64 i = 1; i <= results.upperBound(); ++i) {
        const QString result = results.at(i);
        if (!result.contains(correct))
            report += answers.at(i) + QStringLiteral(" - ") + result + Globals::LineEnd;
    }
    return report;
}

QString clockText(qint64 seconds)
{
    // 125 seconds give "2:05" and 3600 give "60:00", since hours are not split off.
    return QString::number(seconds / 60) + QStringLiteral(":")
           + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace Score
