#pragma once
// Small helpers shared by the tests; they need no window.
#include "model/globals.h"
#include "model/passagerecord.h"

#include <QStringList>

namespace Fixtures {
// A passage split by the program's own word rule (a line feed is a paragraph
// break); words whose 1-based word numbers are in blanks become blanks "{k}" +
// 16 underscores, numbered in passage order. Items as the model holds them.
PassageRecord passageRecord(const QString &text, const QList<int> &blanks, int randomize = 0,
                            int hintStyle = 0, int dummyWords = 0);

// Fills the model with that passage, through the same hand-over as the readers.
void buildPassage(const QString &text, const QList<int> &blanks, int randomize = 0,
                  int hintStyle = 0, int dummyWords = 0);

// The passage now in the model as a record to store: paragraph breaks as "^^",
// the statuses of the running game, no picture.
PassageRecord modelRecord();

// Writes the passage now in the model as a passage file, as the creator
// program would, under the given header. False when the file cannot be written.
bool writePassageFile(const QString &path, const QString &header = QStringLiteral("Vantoli v3"));
} // namespace Fixtures
