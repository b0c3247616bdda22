#include "play/headerlayout.h"

#include <QFontMetrics>

#include <cmath>

namespace HeaderLayout {

namespace {
// The designed strip and its labels (strip coordinates).
constexpr int kStripWidth = 1313;
constexpr QRect kWordsLeft(47, 9, kCounterWidth, 24);
constexpr QRect kDoneMessage(96, 9, 193, 24);
constexpr QRect kIncorrect(314, 9, kCounterWidth, 24);
constexpr QRect kIncorrectText(363, 9, 207, 24);
constexpr QRect kAnswer(572, 9, 552, 24);
// QLineEdit keeps this much on either side of its text.
constexpr int kLineEditMargin = 2;

qreal widestDigit(const QFontMetricsF &fm)
{
    qreal widest = 0;
    for (char d = '0'; d <= '9'; ++d)
        widest = qMax(widest, fm.horizontalAdvance(QLatin1Char(d)));
    return widest;
}
} // namespace

Places place(int counterWidth, int stripWidth)
{
    const int extra = qMax(0, counterWidth - kCounterWidth);
    Places p;
    p.wordsLeft = kWordsLeft.adjusted(0, 0, extra, 0);
    p.doneMessage = kDoneMessage.translated(extra, 0);
    p.incorrect = kIncorrect.translated(extra, 0).adjusted(0, 0, extra, 0);
    p.incorrectText = kIncorrectText.translated(2 * extra, 0);
    const int right = stripWidth - (kStripWidth - (kAnswer.x() + kAnswer.width()));
    const int left = kAnswer.x() + 2 * extra;
    p.answer = QRect(left, kAnswer.y(), qMax(0, right - left), kAnswer.height());
    return p;
}

int labelWidth(const QFontMetrics &fm, int digits)
{
    // Digits advance by fractions of a pixel; one pixel more for the
    // antialiased edge of the last one.
    return int(std::ceil(digits * widestDigit(QFontMetricsF(fm)))) + 1;
}

int lineEditWidth(const QFontMetrics &fm, int digits)
{
    return labelWidth(fm, digits) + 2 * kLineEditMargin;
}

} // namespace HeaderLayout
