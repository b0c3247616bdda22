// The rules of the passage font and the popups' preselection.
#include "prefs/fontchoice.h"

namespace FontChoice {

QStringList sizeRows()
{
    return {QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24"),
            QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36")};
}

int wordListSize(double passageSize) { return passageSize < 18 ? 14 : 18; }

bool sameFamily(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int fontRow(const QStringList &families, const QString &passageFamily, const QString &defaultFont)
{
    const bool applied = passageFamily != kSystemFamily;
    const QString wanted = applied ? passageFamily : defaultFont;
    for (int row = 0; row < families.size(); ++row) {
        if (sameFamily(families.at(row), wanted))
            return row;
    }
    // Walking the rows in turn leaves the last one selected.
    return applied ? int(families.size()) - 1 : -1;
}

int sizeRow(const QStringList &sizes, double passageSize, qint64 defaultSize)
{
    const bool applied = passageSize != 0;
    const QString wanted = applied ? sizeText(passageSize) : QString::number(defaultSize);
    const int row = int(sizes.indexOf(wanted));
    if (row >= 0)
        return row;
    if (applied)
        return int(sizes.size()) - 1;
    return sizes.size() > kSizeRowAtCreation ? kSizeRowAtCreation : int(sizes.size()) - 1;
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
    if (size >= 1)
        font.setPixelSize(int(size));
    return font;
}

} // namespace FontChoice
