#pragma once
// The rules of the result sheet, the printed reports and the picture window,
// as functions that need no window.
#include "model/list.h"

#include <QList>
#include <QSize>
#include <QString>
#include <functional>

namespace ReportRules {

// ---- result sheet ----

// What the sheet shows for a finished game of blanks blanks and wrong wrong tries.
struct SheetFields {
    QString correct;    // "S-I/S"
    QString incorrect;  // "I"
    QString percentage; // "##.0 %"
    bool applause = false;
};
SheetFields sheetFields(qint64 blanks, qint64 wrong);

// The name with a capital at the start of each word; the other letters stay as
// typed. A word starts after white space, a hyphen, an apostrophe or a full stop.
QString titleCase(const QString &name);

// ---- printed reports ----

// The value of the sheet's reporttype: which report Print makes.
enum class ReportKind { None = 0, Cloze = 1, Only = 2, Wordlist = 3 };

// What a report prints, taken from the model when printing starts.
struct ReportInput {
    QString name;
    qint64 blanks = 0;
    qint64 wrong = 0;
    QString time;
    QString section; // the list of wrong tries, or the passage; unused by "Report Only"
};

// One text drawn on the page in "Times": y is the baseline of its first line,
// wrap the width its lines are broken to (0: only at line ends). Laid out on
// the page, no line runs past the page's right edge either.
struct TextRun {
    QString text;
    int pointSize = 0;
    bool underline = false;
    double x = 0;
    double y = 0;
    double wrap = 0;
};

// The page's font measures: a text's width, the line height and the part of
// it below the baseline, in points.
struct Metrics {
    std::function<double(int pointSize, const QString &text)> width;
    std::function<double(int pointSize)> height;
    std::function<double(int pointSize)> descent;
};

// The texts of one report page in drawing order, for a page W points wide.
QList<TextRun> reportPage(ReportKind kind, int W, const ReportInput &in, const Metrics &m);

// One printed line: its page (0 the first), text, face and baseline.
struct PlacedLine {
    int page = 0;
    QString text;
    int pointSize = 0;
    bool underline = false;
    double x = 0;
    double y = 0;
};

// Where later pages begin: the top of their first line.
constexpr double kLaterPageTop = 10;

// The runs cut into lines on pages W x H points. Each run breaks at its wrap
// width and at the page's right edge; the lines a run takes beyond its first
// move everything after it down; a line that would reach below the page's
// foot begins the next page, at kLaterPageTop, and what follows goes on from
// there. Whatever fits on the page stays exactly where the runs put it.
QList<PlacedLine> layoutPages(const QList<TextRun> &runs, int W, int H, const Metrics &m);

// The passage as shown: items 1..count joined with nothing between them.
QString passageText(const List<QString> &editedWords, qint64 count);

// A text cut into the lines it prints as: at every line end ("\r\n", "\r" or
// "\n"), and, with a wrap width above 0, after the spaces between words so
// that each line fits it (a word wider than the wrap width is cut between
// characters where a line is full). width measures a text.
QStringList printLines(const QString &text, double wrap,
                       const std::function<double(const QString &)> &width);

// ---- picture window ----

// The left edge beside a main window mainWidth wide, on a usable width.
int graphicLeftEdge(int mainWidth, int windowWidth, int usableWidth);
// The height that keeps a portrait picture in proportion at width, at most
// maxHeight; -1 for a square or landscape picture (the size stays).
int portraitHeight(int width, int pictureWidth, int pictureHeight, int maxHeight = 32000);
// The window's size for a picture: the portrait rule while its height fits
// availableHeight; a portrait picture that would be taller gets that height
// and the width that keeps its proportion. A square or landscape picture
// leaves the size as it is; so does an availableHeight of 0 or less (unknown).
QSize pictureWindowSize(QSize window, QSize picture, int availableHeight, int maxHeight = 32000);

} // namespace ReportRules
