// The rules of the passage font and the popups' preselection.
#include "prefs/fontchoice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>
#include <limits>

namespace FontChoice {

// Rows are spelled as sizeText writes whole numbers, because sizeRow finds a size by comparing
// text.
QStringList sizeRows()
{
    return {QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24"),
            QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36")};
}

// The limit belongs to the larger size: 17.5 gives 14, 18 gives 18.
int wordListSize(double passageSize) { return passageSize < 18 ? 14 : 18; }

bool sameFamily(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString familyName(const QString &name)
{
    // The toolkit writes "Family [Foundry]"; a foundry may end in spaces ("URW ").
    if (!name.endsWith(QLatin1Char(']')))
        return name;
    // "Courier [X]" becomes "Courier". A name that begins with the bracket part stays whole, since
    // cutting it would leave nothing.
    const qsizetype open = name.lastIndexOf(QLatin1String(" ["));
    return open > 0 ? name.left(open) : name;
}

QStringList familyRows(const QStringList &families)
{
    QStringList rows;
    rows.reserve(families.size());
    QSet<QString> seen;
    for (const QString &f : families) {
        // Names that differ only in foundry or letter case share one row, and the first spelling
        // met is kept: "Courier [A]" and "courier [B]" give "Courier".
        const QString name = familyName(f);
        if (!seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            rows.append(name);
        }
    }
    return rows;
}

QStringList installedFamilyRows() { return familyRows(QFontDatabase::families()); }

// QFontInfo reports the family really matched, which can differ from the requested name when that
// font is not installed.
QString drawnFamily(const QString &name) { return familyName(QFontInfo(QFont(name)).family()); }

int fontRow(const QStringList &families, const QString &passageFamily, const QString &defaultFont,
            const std::function<QString(const QString &)> &drawnAs)
{
    const bool applied = passageFamily != kSystemFamily;
    const QString wanted = applied ? passageFamily : defaultFont;
    if (wanted.isEmpty())
        return -1;
    const auto rowOf = [&families](const QString &name) {
        for (int row = 0; row < families.size(); ++row) {
            if (sameFamily(families.at(row), name))
                return row;
        }
        return -1;
    };
    int row = rowOf(wanted);
    // The substitute is asked for only when the name itself has no row, so a direct match wins.
    if (row < 0)
        row = rowOf(drawnAs(wanted));
    if (row >= 0)
        return row;
    // Walking the rows in turn leaves the last one selected.
    return applied ? int(families.size()) - 1 : -1;
}

int sizeRow(const QStringList &sizes, double passageSize, qint64 defaultSize)
{
    const bool applied = passageSize != 0;
    const QString wanted = applied ? sizeText(passageSize) : QString::number(defaultSize);
    // The match is by text: with the rows of sizeRows, 12.0 becomes "12" and gives row 2, while an
    // applied 13 has no row and ends on the last one, 10.
    const int row = int(sizes.indexOf(wanted));
    if (row >= 0)
        return row;
    if (applied)
        return int(sizes.size()) - 1;
    // In a list too short for the fixed row the last row is taken; an empty list gives -1, no
    // selection.
    return sizes.size() > kSizeRowAtCreation ? kSizeRowAtCreation : int(sizes.size()) - 1;
}

qint64 drawableSize(const QString &family, qint64 size)
{
    if (size < 1)
        return size; // no size is applied then
    QFont font(family);
    // The 64-bit size is capped before the cast, since 5000000000 does not fit an int.
    font.setPixelSize(int(qMin<qint64>(size, std::numeric_limits<int>::max())));
    // Past what the font system takes it draws boxes; past what a face's
    // metrics hold, lines get a negative height.
    const QFontMetrics metrics(font);
    if (QFontInfo(font).pixelSize() > 0 && metrics.ascent() > 0 && metrics.height() > 0)
        return size;
    return qint64(rowSize(sizeRows().constLast()));
}

QString sizeText(double size) { return QString::number(size); }

double rowSize(const QString &rowText)
{
    bool ok = false;
    const double v = rowText.toDouble(&ok);
    return ok ? v : 0;
}

QFont sampleFont(QFont font, const QString &family, const QString &sizeRowText)
{
    font.setFamily(family);
    const double size = rowSize(sizeRowText);
    // Text that is not a number reads as 0 and leaves the font's own size; 10.5 is cut to 10.
    if (size >= 1)
        font.setPixelSize(int(size));
    return font;
}

} // namespace FontChoice
