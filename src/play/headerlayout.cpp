// The header strip's places.
#include "play/headerlayout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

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
// What a widened message line keeps free beside its neighbour's text and
// inside the strip's right edge; the smallest size it shrinks to.
constexpr int kMessageGap = 10;
constexpr int kSmallestMessagePixels = 9;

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

QRect messagePlace(const QRect &designed, int textWidth, int minLeft, int maxRight)
{
    if (textWidth <= designed.width())
        return designed;
    const int room = qMax(0, maxRight - minLeft + 1);
    const int width = qMin(textWidth, room);
    int left = designed.center().x() + 1 - width / 2;
    left = qBound(minLeft, left, maxRight + 1 - width);
    return QRect(left, designed.y(), width, designed.height());
}

namespace {

class MessageKeeper : public QObject {
public:
    MessageKeeper(QLabel *message, QLabel *neighbour)
        : QObject(message), m_message(message), m_neighbour(neighbour), m_font(message->font())
    {
        message->installEventFilter(this);
        if (QWidget *strip = message->parentWidget())
            strip->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (watched == m_message)
                fit();
            break;
        case QEvent::LayoutRequest:
            // A label whose text changed asks its parent to lay it out again.
            if (watched != m_message)
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        QWidget *strip = m_message ? m_message->parentWidget() : nullptr;
        if (m_fitting || !strip || !m_neighbour)
            return;
        m_fitting = true;
        // The place the layout gives it: right of the neighbour, the right end
        // kept at its distance from the strip's.
        const int left = m_neighbour->x() + (kAnswer.x() - kIncorrectText.x());
        const int right = strip->width() - (kStripWidth - (kAnswer.x() + kAnswer.width()));
        const QRect designed(left, kAnswer.y(), qMax(0, right - left), kAnswer.height());
        const int minLeft = m_neighbour->x()
                            + m_neighbour->fontMetrics().horizontalAdvance(m_neighbour->text())
                            + kMessageGap;
        const int maxRight = strip->width() - 1 - kMessageGap;
        const QString text = m_message->text();
        QFont font = m_font;
        // A pixel more for the antialiased edges.
        auto widthIn = [&text](const QFont &f) {
            return int(std::ceil(QFontMetricsF(f).horizontalAdvance(text))) + 2;
        };
        const int room = qMax(designed.width(), maxRight - minLeft + 1);
        while (widthIn(font) > room && font.pixelSize() > kSmallestMessagePixels)
            font.setPixelSize(font.pixelSize() - 1);
        if (m_message->font() != font)
            m_message->setFont(font);
        const QRect place = messagePlace(designed, widthIn(font), minLeft, maxRight);
        if (m_message->geometry() != place)
            m_message->setGeometry(place);
        m_fitting = false;
    }

    QPointer<QLabel> m_message;
    QPointer<QLabel> m_neighbour;
    QFont m_font;
    bool m_fitting = false;
};

} // namespace

void keepMessageWhole(QLabel *message, QLabel *leftNeighbour)
{
    if (message && leftNeighbour)
        new MessageKeeper(message, leftNeighbour);
}

} // namespace HeaderLayout
