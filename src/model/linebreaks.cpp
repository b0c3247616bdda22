#include "model/linebreaks.h"

#include <QChar>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>

namespace {

// The break rules are looked up a piece at a time, so that a long run is found
// in its first piece and no piece needs a buffer the size of the text. Each
// piece is read with a little of the text on either side, for the rules that
// look at a neighbour's neighbour.
constexpr qsizetype kPiece = 8192;
constexpr qsizetype kContext = 32;

// The layout ends a run at every white space but the no-break ones, whatever
// the Unicode rules say about the characters around it.
bool breakableSpace(QChar c) { return c.isSpace() && c.decompositionTag() != QChar::NoBreak; }

// The layout asks for Korean's breaks at spaces: its jamo and syllables count
// as letters, which Qt's boundary finder does not do on its own.
bool hangul(char16_t u)
{
    return (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F)
           || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xAC00 && u <= 0xD7FF);
}

// Moves a cut off the middle of a surrogate pair.
qsizetype wholeBefore(QStringView s, qsizetype at)
{
    return at > 0 && at < s.size() && s[at].isLowSurrogate() ? at - 1 : at;
}
qsizetype wholeAfter(QStringView s, qsizetype at)
{
    return at > 0 && at < s.size() && s[at].isLowSurrogate() ? at + 1 : at;
}

// A stretch without breakable space: whether a run of it is over bound.
bool stretchHasLongRun(QStringView s, qsizetype bound)
{
    const qsizetype n = s.size();
    QVarLengthArray<char16_t, kPiece + 2 * kContext + 4> piece;
    qsizetype runStart = 0;
    for (qsizetype start = 0; start < n;) {
        const qsizetype end = wholeAfter(s, qMin(n, start + kPiece));
        const qsizetype from = wholeBefore(s, qMax<qsizetype>(0, start - kContext));
        const qsizetype to = wholeAfter(s, qMin(n, end + kContext));
        piece.resize(to - from);
        for (qsizetype i = from; i < to; ++i) {
            const char16_t u = s[i].unicode();
            piece[i - from] = hangul(u) ? u'a' : u;
        }
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line,
                                   QStringView(piece.constData(), piece.size()));
        finder.setPosition(start - from);
        for (qsizetype b = finder.toNextBoundary(); b != -1; b = finder.toNextBoundary()) {
            const qsizetype at = from + b;
            if (at > end || at >= n)
                break;
            if (at - runStart > bound)
                return true;
            runStart = at;
        }
        if (end - runStart > bound)
            return true;
        start = end;
    }
    return n - runStart > bound;
}

} // namespace

namespace LineBreaks {

bool hasLongRun(QStringView text, qsizetype bound)
{
    const qsizetype n = text.size();
    qsizetype stretch = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !breakableSpace(text[i]))
            continue;
        // A stretch no longer than bound needs no rules.
        if (i - stretch > bound && stretchHasLongRun(text.sliced(stretch, i - stretch), bound))
            return true;
        stretch = i + 1;
    }
    return false;
}

bool hasLongRunNear(QStringView text, qsizetype from, qsizetype to, qsizetype bound)
{
    const qsizetype n = text.size();
    from = qBound<qsizetype>(0, from, n);
    to = qBound<qsizetype>(from, to, n);
    // Beyond bound + 1 a run is long already; the context keeps the rules at
    // the window's edges from cutting it.
    const qsizetype margin = bound + 1 + kContext;
    const qsizetype a = wholeBefore(text, qMax<qsizetype>(0, from - margin));
    const qsizetype b = wholeAfter(text, qMin(n, to + margin));
    return hasLongRun(text.sliced(a, b - a), bound);
}

} // namespace LineBreaks
