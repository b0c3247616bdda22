// The report page layout, the name's title case and the picture window's
// placement and portrait rule, with no window.
#include "model/globals.h"
#include "reports/reportrules.h"

#include <QtTest>

using namespace ReportRules;

namespace {

// Every character half the point size wide ("|" a 36th); lines 1.25 times
// the point size high, a quarter of it below the baseline.
Metrics fakeMetrics()
{
    Metrics m;
    // At 18 points "abcdefg|" is 7 * 9 + 0.5 = 63.5 wide. The thin character lets a test reach a
    // fraction of a point, which whole letters at even sizes can't give.
    m.width = [](int size, const QString &text) {
        const qsizetype thin = text.count(QLatin1Char('|'));
        return double(text.size() - thin) * size / 2.0 + double(thin) * size / 36.0;
    };
    m.height = [](int size) { return size * 1.25; };
    m.descent = [](int size) { return size * 0.25; };
    return m;
}

// One wrong try in five blanks gives "Correct: 4/5" and 80.0 per cent, the values pageTop expects.
ReportInput game(const QString &name = QStringLiteral("Ada"))
{
    ReportInput in;
    in.name = name;
    in.blanks = 5;
    in.wrong = 1;
    in.time = QStringLiteral("2:05");
    in.section = QStringLiteral("cat - dog") + Globals::LineEnd;
    return in;
}

} // namespace

// The rules are plain functions of their arguments, with text measured through the passed-in
// Metrics. That makes exact comparison possible: no installed font or screen affects a result.
// Most tests are tables whose rows sit on both sides of a limit.
class TestReportRules : public QObject {
    Q_OBJECT
private slots:
    void titleCase_data();
    void titleCase();
    void pageTop();
    void nameLine_data();
    void nameLine();
    void sections_data();
    void sections();
    void printLines_data();
    void printLines();
    void layoutPages_data();
    void layoutPages();
    void wrappedRunMovesTheRestDown();
    void passageText();
    void leftEdge_data();
    void leftEdge();
    void portraitHeight_data();
    void portraitHeight();
    void pictureWindowSize_data();
    void pictureWindowSize();
};

void TestReportRules::titleCase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("small letters") << "mara quill" << "Mara Quill";
    QTest::newRow("already capitals") << "Mara Quill" << "Mara Quill";
    // Only the first letter of a word is raised. The rest isn't lowered, so "JONES" stays as it
    // is.
    QTest::newRow("rest kept as typed") << "mcDonald JONES" << "McDonald JONES";
    QTest::newRow("spaces kept") << "  mara  quill " << "  Mara  Quill ";
    // A letter after a hyphen or an apostrophe counts as the start of a word.
    QTest::newRow("hyphen and apostrophe") << "anne-marie o'neil" << "Anne-Marie O'Neil";
    QTest::newRow("initials") << "j.r. tolk" << "J.R. Tolk";
    QTest::newRow("accented") << "élodie ørsted" << "Élodie Ørsted";
    // The digit belongs to the word, so the "n" after it isn't a first letter and stays small.
    QTest::newRow("digit starts a word") << "room 2nd" << "Room 2nd";
    QTest::newRow("bracket before a word") << "(tam)" << "(Tam)";
    // U+01C6 has a title-case form, U+01C5, which differs from its upper-case form U+01C4. Plain
    // upper-casing would fail this row.
    QTest::newRow("title-case letter") << QString::fromUtf8("\u01C6ak") << QString::fromUtf8("\u01C5ak");
    // U+1D400 takes two UTF-16 units. The row checks that the pair passes through whole and that
    // the word after it still gets its capital.
    QTest::newRow("outside the BMP") << QString::fromUtf8("\U0001D400 ab") << QString::fromUtf8("\U0001D400 Ab");
    QTest::newRow("empty") << "" << "";
}

void TestReportRules::titleCase()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(ReportRules::titleCase(typed), stored);
}

void TestReportRules::pageTop()
{
    // W = 612: X = 40 + 46 = 86; "Report Only" ends after the fourth result line.
    const QList<TextRun> page = reportPage(ReportKind::Only, 612, game(), fakeMetrics());
    // The title, the name and four result lines, in that order. The other tests pick runs by these
    // positions.
    QCOMPARE(page.size(), 6);
    const QString title = QStringLiteral("Vantoli Report");
    QCOMPARE(page[0].text, title);
    QCOMPARE(page[0].pointSize, 32);
    QVERIFY(page[0].underline);
    QCOMPARE(page[0].x, (612 - 14 * 16.0) / 2); // 194, from a width of 224
    QCOMPARE(page[0].y, 43.0);
    // The name's baseline lies half a line height below 60: 18 * 1.25 = 22.5, so 71.25.
    QCOMPARE(page[1].y, 60 + 22.5 / 2);
    const QStringList results{"Correct: 4/5", "Incorrect Selections: 1", "Percentage: 80.0 %", "Time: 2:05"};
    for (int k = 0; k < 4; ++k) {
        const TextRun &r = page[2 + k];
        QCOMPARE(r.text, results[k]);
        QCOMPARE(r.pointSize, 14);
        QVERIFY(!r.underline);
        QCOMPARE(r.x, 86.0);
        // The same rule for 14 points: half of 17.5 below 80, then 20 further for each line, so
        // 88.75, 108.75, 128.75 and 148.75.
        QCOMPARE(r.y, 80 + 20 * k + 17.5 / 2);
        // Zero stands for no wrap width of the run's own.
        QCOMPARE(r.wrap, 0.0);
    }
    // The kind None gives no runs at all, not even the title.
    QVERIFY(reportPage(ReportKind::None, 612, game(), fakeMetrics()).isEmpty());
}

void TestReportRules::nameLine_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("wrap");
    // A character of the 18-point name is 9 wide, "|" a half.
    QTest::newRow("centred, cut") << 602 << "Ada" << 287.0 << 0.0; // (602 - 27) / 2 = 287.5
    // An empty name still gets its run, at the middle of the page, so the positions of the later
    // runs don't shift.
    QTest::newRow("empty name") << 612 << "" << 306.0 << 0.0;
    // Seven letters are 63 wide and 123 - 60 = 63. Equal still counts as fitting, and (123 - 63) /
    // 2 = 30.
    QTest::newRow("width equal to W-60: centred") << 123 << "abcdefg" << 30.0 << 0.0;
    // The comparison uses the whole part, 63, but the centring uses the full width: (123 - 63.5) /
    // 2 = 29.75, cut to 29.
    QTest::newRow("whole part equal to W-60: centred") << 123 << "abcdefg|" << 29.0 << 0.0; // 63.5 wide
    // Now the limit is 62 and the name is 63 wide, so it starts at 30 and wraps within 62.
    QTest::newRow("one over W-60: from 30, wrapped") << 122 << "abcdefg" << 30.0 << 62.0;
}

void TestReportRules::nameLine()
{
    QFETCH(int, W);
    QFETCH(QString, name);
    QFETCH(double, x);
    QFETCH(double, wrap);
    const TextRun r = reportPage(ReportKind::Only, W, game(name), fakeMetrics()).at(1);
    QCOMPARE(r.text, name);
    QCOMPARE(r.pointSize, 18);
    QCOMPARE(r.x, x);
    QCOMPARE(r.wrap, wrap);
}

void TestReportRules::sections_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("W");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("textY");
    QTest::addColumn<double>("textWrap");
    // The left edge is 40 + (612 - 520) / 2 = 86. The word list starts half a 14-point line below
    // 205, the passage in the next row at 205 itself.
    QTest::newRow("word list") << int(ReportKind::Wordlist) << 612 << "Cloze Analysis" << 86.0 << 205 + 8.75 << 0.0;
    // The passage wraps within the page width less 80: 612 - 80 = 532.
    QTest::newRow("cloze") << int(ReportKind::Cloze) << 612 << "Cloze Passage" << 86.0 << 205.0 << 532.0;
    // An odd width: the result lines are cut, the section is not.
    QTest::newRow("cloze, odd width") << int(ReportKind::Cloze) << 595 << "Cloze Passage" << 77.5 << 205.0 << 515.0;
    // The edge would be 40 + (400 - 520) / 2 = -20, so it is held at 0.
    QTest::newRow("narrow page: from its left edge")
        << int(ReportKind::Cloze) << 400 << "Cloze Passage" << 0.0 << 205.0 << 320.0;
}

void TestReportRules::sections()
{
    QFETCH(int, kind);
    QFETCH(int, W);
    QFETCH(QString, heading);
    QFETCH(double, x);
    QFETCH(double, textY);
    QFETCH(double, textWrap);
    const QList<TextRun> page = reportPage(ReportKind(kind), W, game(), fakeMetrics());
    // The six runs of the page top, then the heading and the section's text.
    QCOMPARE(page.size(), 8);
    // The result lines use the edge cut to a whole number, so at a width of 595 they stand at 77
    // and the section at 77.5.
    QCOMPARE(page[2].x, std::trunc(x));
    QCOMPARE(page[6].text, heading);
    QVERIFY(page[6].underline);
    QCOMPARE(page[6].x, x);
    QCOMPARE(page[6].y, 190.0);
    QCOMPARE(page[6].wrap, 140.0);
    // The text goes into one run with its line ends still in it. Splitting it into lines is left
    // to layoutPages.
    QCOMPARE(page[7].text, game().section);
    QVERIFY(!page[7].underline);
    QCOMPARE(page[7].x, x);
    QCOMPARE(page[7].y, textY);
    QCOMPARE(page[7].wrap, textWrap);
}

void TestReportRules::printLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wrap");
    QTest::addColumn<QStringList>("lines");
    // One unit per character.
    QTest::newRow("line ends of every kind") << "a\nb\r\nc\rd" << 0.0 << QStringList{"a", "b", "c", "d"};
    // A line end at the very end opens one more line, which is empty.
    QTest::newRow("trailing line end") << "a - b\n" << 0.0 << QStringList{"a - b", ""};
    QTest::newRow("no wrap width: one long line") << "aaaa bbbb cccc" << 0.0 << QStringList{"aaaa bbbb cccc"};
    // "aaaa bbbb" is exactly 9 wide. The space after it stays on the first line but isn't counted
    // against the width.
    QTest::newRow("wrapped after spaces") << "aaaa bbbb cccc" << 9.0 << QStringList{"aaaa bbbb ", "cccc"};
    QTest::newRow("a trailing space takes no room") << "aaaa bbbb" << 9.0 << QStringList{"aaaa bbbb"};
    // The blank with its full stop is 8 wide and fits a line of its own, so the break comes before
    // it and not inside it.
    QTest::newRow("a blank stays whole") << "The {1}____." << 8.0 << QStringList{"The ", "{1}____."};
    // Twelve letters in a width of 5 give pieces of 5, 5 and 2. The last piece shares its line
    // with the next word, as "bb c" is 4 wide.
    QTest::newRow("a word wider than the line is cut")
        << "a bbbbbbbbbbbb c" << 5.0 << QStringList{"a ", "bbbbb", "bbbbb", "bb c"};
    // Each "é" is two characters (e and a combining accent), never parted.
    const QString accents = QStringLiteral("e\u0301e\u0301e\u0301");
    QTest::newRow("a cut never parts a letter from its accent")
        << accents << 3.0 << QStringList{accents.mid(0, 2), accents.mid(2, 2), accents.mid(4, 2)};
    // Each paragraph wraps by itself, and the empty one between them keeps its line.
    QTest::newRow("paragraphs wrap apart") << "aa bb\n\ncc dd" << 4.0 << QStringList{"aa ", "bb", "", "cc ", "dd"};
}

void TestReportRules::printLines()
{
    QFETCH(QString, text);
    QFETCH(double, wrap);
    QFETCH(QStringList, lines);
    QCOMPARE(ReportRules::printLines(text, wrap, [](const QString &t) { return double(t.size()); }), lines);
}

void TestReportRules::layoutPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QList<double>>("ys");
    // One run at x 10, baseline 19.5, 2 points: a character 1 wide, lines
    // 2.5 high, 0.5 of them below the baseline; later pages' first baseline at 12.
    QTest::newRow("fits: where the run puts it")
        << "ab cd" << 100 << 100 << QStringList{"ab cd"} << QList<int>{0} << QList<double>{19.5};
    // From x 10 to the edge at 16 there is room for 6. The run has no wrap width, so the page edge
    // alone breaks it.
    QTest::newRow("the page's right edge wraps it")
        << "ab cd ef" << 16 << 100 << QStringList{"ab cd ", "ef"} << QList<int>{0, 0}
        << QList<double>{19.5, 22};
    // The third baseline, 24.5, plus 0.5 below it reaches 25 exactly, which still fits. The next
    // would be at 27 and goes to the following page.
    QTest::newRow("a line reaching the foot stays, the next goes on")
        << "a\nb\nc\nd" << 100 << 25 << QStringList{"a", "b", "c", "d"} << QList<int>{0, 0, 0, 1}
        << QList<double>{19.5, 22, 24.5, 12};
    // No line fits a height of 5, yet each page takes one. Without that rule the layout would open
    // new pages for ever.
    QTest::newRow("a page lower than a line: a line a page")
        << "a\nb\nc" << 100 << 5 << QStringList{"a", "b", "c"} << QList<int>{0, 1, 2}
        << QList<double>{19.5, 12, 12};
}

void TestReportRules::layoutPages()
{
    QFETCH(QString, text);
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, pages);
    QFETCH(QList<double>, ys);
    // The run's fields are text, point size, underline, x, baseline and wrap width.
    const QList<PlacedLine> placed =
        ReportRules::layoutPages({{text, 2, false, 10, 19.5, 0}}, W, H, fakeMetrics());
    QStringList texts;
    QList<int> onPages;
    QList<double> baselines;
    for (const PlacedLine &l : placed) {
        texts << l.text;
        onPages << l.page;
        baselines << l.y;
        QCOMPARE(l.x, 10.0);
    }
    QCOMPARE(texts, lines);
    QCOMPARE(onPages, pages);
    QCOMPARE(baselines, ys);
}

void TestReportRules::wrappedRunMovesTheRestDown()
{
    // The 18-point name (a character 9 wide) of a page 612 wide wraps within
    // 552 from x 30: its second line moves every later line down by one
    // 18-point line, 22.5.
    const QString first = QString(35, QLatin1Char('a')) + QLatin1Char(' ');
    // The whole name is 71 characters, 639 wide, which is over 552. The first line takes 35
    // letters and the space, leaving these 35 for the second.
    const QString second(35, QLatin1Char('b'));
    const QList<TextRun> page =
        reportPage(ReportKind::Only, 612, game(first + second), fakeMetrics());
    const QList<PlacedLine> placed = ReportRules::layoutPages(page, 612, 1000, fakeMetrics());
    // One run became two lines, so from here on a run's index is one less than its line's.
    QCOMPARE(placed.size(), page.size() + 1);
    QCOMPARE(placed[1].text, first);
    QCOMPARE(placed[2].text, second);
    QCOMPARE(placed[2].y, placed[1].y + 22.5);
    for (int k = 2; k < page.size(); ++k)
        QCOMPARE(placed[k + 1].y, page[k].y + 22.5);
    // Without the name nothing moves.
    const QList<TextRun> plain =
        reportPage(ReportKind::Only, 612, game(QStringLiteral("Ada")), fakeMetrics());
    const QList<PlacedLine> same = ReportRules::layoutPages(plain, 612, 1000, fakeMetrics());
    for (int k = 0; k < plain.size(); ++k)
        QCOMPARE(same[k].y, plain[k].y);
}

void TestReportRules::passageText()
{
    List<QString> items;
    for (const char *s : {"The", " ", "{1}________________", ".", "\r", "End", "ignored"})
        items.append(QString::fromUtf8(s));
    // The second argument is the number of items to join, so the seventh is left out. The "\r"
    // passes through unchanged.
    QCOMPARE(ReportRules::passageText(items, 6), QStringLiteral("The {1}________________.\rEnd"));
    QCOMPARE(ReportRules::passageText(items, 0), QString());
}

void TestReportRules::leftEdge_data()
{
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("left");
    // The picture window is 600 wide: 1600 + 600 fits into 2560, so it opens at the main window's
    // right edge.
    QTest::newRow("room to the right") << 1600 << 2560 << 1600;
    // Without room beside it the window is set against the right end of the screen, over the main
    // window: 1440 - 600 = 840.
    QTest::newRow("main window fills the screen") << 1440 << 1440 << 840;
    QTest::newRow("sum equal to the usable width") << 1000 << 1600 << 1000;
    QTest::newRow("one short of room") << 1001 << 1600 << 1000;
    // 500 - 600 = -100: the result isn't held at zero, so the window's right edge stays on the
    // screen.
    QTest::newRow("narrow screen") << 400 << 500 << -100;
}

void TestReportRules::leftEdge()
{
    QFETCH(int, mainWidth);
    QFETCH(int, usable);
    QFETCH(int, left);
    QCOMPARE(graphicLeftEdge(mainWidth, 600, usable), left);
}

void TestReportRules::portraitHeight_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pw");
    QTest::addColumn<int>("ph");
    QTest::addColumn<int>("height");
    QTest::newRow("half as wide") << 600 << 300 << 600 << 1200;
    // In exact numbers 600 * 408 / 300 is 816, but the row pins 815, one lower. A rewrite in
    // whole-number arithmetic would fail here.
    QTest::newRow("cut, not rounded") << 600 << 300 << 408 << 815;
    // -1 tells the caller to keep the height it has. A picture counts as portrait only when it is
    // higher than wide.
    QTest::newRow("square keeps the size") << 600 << 500 << 500 << -1;
    QTest::newRow("landscape keeps the size") << 600 << 800 << 600 << -1;
    QTest::newRow("widened window") << 900 << 300 << 600 << 1800;
    // The proportion asks for 60,000,000, which is held at 32000.
    QTest::newRow("very tall: the maximum") << 600 << 1 << 100000 << 32000;
    // A picture of no size must take the -1 path before anything is divided by its width.
    QTest::newRow("no picture") << 600 << 0 << 0 << -1;
}

void TestReportRules::portraitHeight()
{
    QFETCH(int, width);
    QFETCH(int, pw);
    QFETCH(int, ph);
    QFETCH(int, height);
    QCOMPARE(ReportRules::portraitHeight(width, pw, ph), height);
}

void TestReportRules::pictureWindowSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("available");
    QTest::addColumn<QSize>("size");
    // The window is 600 x 400.
    QTest::newRow("portrait that fits") << QSize(300, 408) << 1055 << QSize(600, 815);
    QTest::newRow("exactly as high as there is room")
        << QSize(300, 600) << 1200 << QSize(600, 1200);
    // In proportion the height would be 1800. It is held at 1055, and the width follows: 1055 *
    // 300 / 900 = 351.67, cut to 351.
    QTest::newRow("too tall: screen high, in proportion")
        << QSize(300, 900) << 1055 << QSize(351, 1055);
    QTest::newRow("one over") << QSize(300, 600) << 1199 << QSize(599, 1199);
    // The limit applies to portrait pictures. This window stays 400 high although 300 is
    // available.
    QTest::newRow("landscape keeps the size") << QSize(800, 600) << 300 << QSize(600, 400);
    // Zero means no limit, so the full proportional height of 1800 is used.
    QTest::newRow("room not known yet") << QSize(300, 900) << 0 << QSize(600, 1800);
}

void TestReportRules::pictureWindowSize()
{
    QFETCH(QSize, picture);
    QFETCH(int, available);
    QFETCH(QSize, size);
    QCOMPARE(ReportRules::pictureWindowSize(QSize(600, 400), picture, available), size);
}

// Starts a core application without a GUI, so code that needs a window or a font can't be brought
// in here unnoticed.
QTEST_GUILESS_MAIN(TestReportRules)
#include "tst_reportrules.moc"
