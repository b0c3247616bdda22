#include "support/fixtures.h"

namespace Fixtures {

void buildPassage(const QString &text, const QList<int> &blanks, int randomize, int hintStyle,
                  int dummyWords)
{
    using namespace Globals;
    ResetAllForTesting();
    QStringList items;
    QString word;
    for (const QChar c : text) {
        // A line feed is a word character to IsWord; here it is a paragraph break.
        if (c != QLatin1Char('\n') && IsWord(QString(c))) {
            word += c;
        } else {
            if (!word.isEmpty())
                items << word;
            word.clear();
            items << QString(c);
        }
    }
    if (!word.isEmpty())
        items << word;

    Randomize = randomize;
    MissingWordDisplayOptions = hintStyle;
    DummyWordCount = dummyWords;
    int blankNo = 0;
    for (const QString &item : items) {
        ++TotalWordCount;
        Words.append(item);
        if (item == LineEnd || !IsWord(item)) {
            EditedWords.append(item);
            continue;
        }
        ++RemovedWordCount;
        WordPositions.append(TotalWordCount);
        TaggedWords.append(item);
        const bool blank = blanks.contains(int(RemovedWordCount));
        WordStatus.append(blank);
        WordStatusSaved.append(blank);
        if (blank) {
            ++SelectedWordCount;
            ++blankNo;
            EditedWords.append(BuildMissingWordFormat(
                QStringLiteral("{%1}________________").arg(blankNo), TotalWordCount));
        } else {
            EditedWords.append(item);
        }
    }
    LoadAnswerWords();
    ClozeLoaded = true;
}

} // namespace Fixtures
