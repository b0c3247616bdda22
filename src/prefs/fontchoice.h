#pragma once
// The rules of the passage font: which rows the font and size popups of the
// text-format sheet and the preferences window preselect, and the word list's
// size for a passage size. No window is needed to ask them.
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace FontChoice {

// The family the passage shows until a font is applied in this run; its size is then 0.
inline const QString kSystemFamily = QStringLiteral("System");
// The row the size popups have selected when they are made ("14").
constexpr int kSizeRowAtCreation = 3;

// The eleven rows of the size popups, "9" to "36".
QStringList sizeRows();

// The word list's size for a passage size: 14 below 18, else 18.
int wordListSize(double passageSize);

// Font names compare as the font system does: without regard to letter case.
bool sameFamily(const QString &a, const QString &b);

// A family name without the foundry the toolkit adds when several foundries
// make it: "Nimbus Sans [urw]" gives "Nimbus Sans".
QString familyName(const QString &name);
// One row per family, in the order given.
QStringList familyRows(const QStringList &families);
// The rows of the font popups: every installed family once.
QStringList installedFamilyRows();
// The installed family the system draws a font name with (fontconfig stands
// another family in for a name no installed family has).
QString drawnFamily(const QString &name);

// The font row to preselect (-1: none) among the family rows. The name
// looked for is the font applied in this run (passageFamily not "System"),
// else the stored default font. Its own row, else the row of the family the
// system draws it with, so that what is on screen stays when the choice is
// applied untouched; an empty name selects no row. A name drawn with no
// listed family selects the last row when it was applied, else none.
int fontRow(const QStringList &families, const QString &passageFamily, const QString &defaultFont,
            const std::function<QString(const QString &)> &drawnAs = drawnFamily);

// The size row to preselect. A size applied in this run (passageSize not 0)
// selects its row, or the last row ("36") when the list lacks it; before that
// the stored size selects its row, or row 3 ("14").
int sizeRow(const QStringList &sizes, double passageSize, qint64 defaultSize);

// A size the family can be drawn at stays; one the font system cannot draw
// (every letter an empty box, or lines of no height) is held to the largest
// size row.
qint64 drawableSize(const QString &family, qint64 size);

// A size as the popups write it: 18 gives "18".
QString sizeText(double size);
// The number a size row holds; 0 for no row.
double rowSize(const QString &rowText);

// The sample's font after a popup change: the family, and the size row's
// pixel size when the row holds one.
QFont sampleFont(QFont font, const QString &family, const QString &sizeRowText);

} // namespace FontChoice
