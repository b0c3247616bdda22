#pragma once
// Small helpers shared by the tests.
#include "model/globals.h"

#include <QStringList>

namespace Fixtures {
// Fills the model with a passage split by the program's own word rule; words
// whose 1-based word numbers are in blanks become blanks "{k}" + 16 underscores,
// numbered in passage order. Randomize, hint style and extra words as given.
void buildPassage(const QString &text, const QList<int> &blanks, int randomize = 0,
                  int hintStyle = 0, int dummyWords = 0);

// Writes the passage now in the model as a passage file, as the creator
// program would, under the given header. False when the file cannot be written.
bool writePassageFile(const QString &path, const QString &header = QStringLiteral("Vantoli v3"));
}
