// The rules of the result sheet, the printed reports and the picture window.
#include "reports/reportrules.h"

#include "model/score.h"
#include "model/texts.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <cmath>

namespace ReportRules {

SheetFields sheetFields(qint64 blanks, qint64 wrong)
{
    SheetFields f;
    f.correct = Score::scoreText(blanks, wrong);
    f.incorrect = QString::number(wrong);
    f.percentage = Score::percentText(blanks, wrong);
    f.applause = Score::applause(blanks, wrong);
    return f;
}

namespace {

bool endsWord(char32_t c)
{
    return QChar::isSpace(c) || c == U'-' || c == U'\u2010' || c == U'\'' || c == U'\u2019'
           || c == U'.';
}

} // namespace

QString titleCase(const QString &name)
{
    QList<uint> out = name.toUcs4();
    bool atStart = true;
    for (uint &c : out) {
        if (endsWord(c)) {
            atStart = true;
        } else if (QChar::isLetterOrNumber(c)) {
            if (atStart && QChar::isLetter(c))
                c = QChar::toTitleCase(c);
            atStart = false;
        }
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(out.constData()), out.size());
}

QList<TextRun> reportPage(ReportKind kind, int W, const ReportInput &in, const Metrics &m)
{
    QList<TextRun> page;
    if (kind == ReportKind::None)
        return page;

    const QString title = AppTexts::kReport();
    TextRun heading{title, 32, true, (W - m.width(32, title)) / 2.0, 43, 0};
    // A title wider than the page is set as a long name is.
    if (heading.x < 0) {
        heading.x = 30;
        heading.wrap = W - 60;
    }
    page.append(heading);

    // A name wider than the page less 60 starts at 30 and wraps there; the
    // lines below it move down by the lines it takes.
    const double nameWidth = m.width(18, in.name);
    TextRun name{in.name, 18, false, std::trunc((W - nameWidth) / 2.0), 60 + m.height(18) / 2.0, 0};
    if (qint64(nameWidth) > W - 60) {
        name.x = 30;
        name.wrap = W - 60;
    }
    page.append(name);

    // On a page narrower than 440 points the lines start at its left edge.
    const double X = qMax(0.0, std::trunc(40 + (W - 520) / 2.0));
    const QString results[] = {
        AppTexts::kCorrect() + QStringLiteral(": ") + Score::scoreText(in.blanks, in.wrong),
        AppTexts::kCorrect1() + QStringLiteral(": ") + QString::number(in.wrong),
        AppTexts::kPercent() + Score::percentText(in.blanks, in.wrong),
        AppTexts::kTime() + in.time,
    };
    for (int k = 0; k < 4; ++k)
        page.append({results[k], 14, false, X, 80 + 20 * k + m.height(14) / 2.0, 0});

    const double sectionX = qMax(0.0, 40 + (W - 520) / 2.0);
    if (kind == ReportKind::Wordlist) {
        page.append({AppTexts::kClozeAnalysis(), 14, true, sectionX, 190, 140});
        page.append({in.section, 14, false, sectionX, 205 + m.height(14) / 2.0, 0});
    } else if (kind == ReportKind::Cloze) {
        page.append({AppTexts::kClozePassage(), 14, true, sectionX, 190, 140});
        page.append({in.section, 14, false, sectionX, 205, double(W - 80)});
    }
    return page;
}

QString passageText(const List<QString> &editedWords, qint64 count)
{
    QString text;
    for (qint64 i = 1; i <= count; ++i)
        text += editedWords.at(i);
    return text;
}

QStringList printLines(const QString &text, double wrap,
                       const std::function<double(const QString &)> &width)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString &paragraph : text.split(lineEnd)) {
        if (wrap <= 0) {
            lines << paragraph;
            continue;
        }
        // Words with the spaces after them; a line ends after a space.
        QString line;
        qsizetype at = 0;
        while (at < paragraph.size()) {
            qsizetype end = paragraph.indexOf(QLatin1Char(' '), at);
            end = end < 0 ? paragraph.size() : end;
            const qsizetype wordEnd = end;
            while (end < paragraph.size() && paragraph.at(end) == QLatin1Char(' '))
                ++end;
            const QString word = paragraph.mid(at, wordEnd - at);
            const QString spaces = paragraph.mid(wordEnd, end - wordEnd);
            at = end;
            // Trailing spaces take no room at the end of a line.
            if (!line.isEmpty() && width(line + word) > wrap) {
                lines << line;
                line.clear();
            }
            if (!line.isEmpty() || width(word) <= wrap) {
                line += word + spaces;
                continue;
            }
            // A word wider than a whole line: cut between characters.
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = graphemes.toNextBoundary(); to > 0;
                 to = graphemes.toNextBoundary()) {
                if (to - from > 0 && !line.isEmpty()
                    && width(line + word.mid(from, to - from)) > wrap) {
                    lines << line;
                    line.clear();
                }
                line += word.mid(from, to - from);
                from = to;
            }
            line += spaces;
        }
        lines << line;
    }
    return lines;
}

QList<PlacedLine> layoutPages(const QList<TextRun> &runs, int W, int H, const Metrics &m)
{
    QList<PlacedLine> placed;
    double below = 0;  // what the lines a run took beyond its first moved down
    double lifted = 0; // how far up the current page has taken everything
    int page = 0;
    bool pageEmpty = true;
    for (const TextRun &run : runs) {
        const double h = m.height(run.pointSize);
        const double descent = m.descent(run.pointSize);
        // Within the page's right edge as well as the run's own wrap width.
        const double edge = W - run.x;
        const double wrap = run.wrap > 0 ? qMin(run.wrap, edge) : edge;
        const QStringList lines =
            printLines(run.text, wrap, [&](const QString &t) { return m.width(run.pointSize, t); });
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const double designed = run.y + below + double(k) * h;
            if (designed - lifted + descent > H && !pageEmpty) {
                ++page;
                lifted = designed - (kLaterPageTop + h - descent);
            }
            placed.append({page, lines[k], run.pointSize, run.underline, run.x, designed - lifted});
            pageEmpty = false;
        }
        below += double(qMax<qsizetype>(1, lines.size()) - 1) * h;
    }
    return placed;
}

int graphicLeftEdge(int mainWidth, int windowWidth, int usableWidth)
{
    if (qint64(mainWidth) + windowWidth < usableWidth)
        return mainWidth;
    return usableWidth - windowWidth;
}

int portraitHeight(int width, int pictureWidth, int pictureHeight, int maxHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0 || pictureWidth >= pictureHeight)
        return -1;
    const double r = double(pictureWidth) / double(pictureHeight);
    const double h = double(width) / r;
    // Cut toward zero; no window grows past its maximum height.
    return h < maxHeight ? int(h) : maxHeight;
}

QSize pictureWindowSize(QSize window, QSize picture, int availableHeight, int maxHeight)
{
    const int h = portraitHeight(window.width(), picture.width(), picture.height(), maxHeight);
    if (h < 0)
        return window;
    if (availableHeight <= 0 || h <= availableHeight)
        return {window.width(), h};
    const double r = double(picture.width()) / double(picture.height());
    return {qMax(1, int(availableHeight * r)), availableHeight};
}

} // namespace ReportRules
