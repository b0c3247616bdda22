// Small helpers shared by the tests.
#include "support/fixtures.h"

#include "formats/binarystream.h"
#include "formats/passageformat.h"

#include <QFile>

namespace Fixtures {

// Walks the text one character at a time: a run of word characters grows into one item, and
// anything else becomes an item of its own. A second loop then fills the lists, so "a b" gives the
// items "a", " " and "b", with word positions 1 and 3.
PassageRecord passageRecord(const QString &text, const QList<int> &blanks, int randomize,
                            int hintStyle, int dummyWords)
{
    using namespace Globals;
    QStringList items;
    QString word;
    for (const QChar c : text) {
        // A line feed is a word character to IsWord; here it is a paragraph break.
        if (c != QLatin1Char('\n') && IsWord(QString(c))) {
            word += c;
        } else {
            // Two separators in a row would otherwise put an empty item between them.
            if (!word.isEmpty())
                items << word;
            word.clear();
            items << QString(c);
        }
    }
    // Text that ends in a word has no separator after it to store that word.
    if (!word.isEmpty())
        items << word;

    PassageRecord r;
    r.Randomize = randomize;
    r.MissingWordDisplayOptions = hintStyle;
    r.DummyWordCount = dummyWords;
    int blankNo = 0;
    for (const QString &item : items) {
        r.Words << item;
        // Breaks and separators are shown as they are and get no word number, so WordPositions and
        // WordStatus stay in step.
        if (item == LineEnd || !IsWord(item)) {
            r.EditedWords << item;
            continue;
        }
        // Taken after the append, the size is the item's 1-based position.
        r.WordPositions << r.Words.size();
        // The size is now this word's number. With blanks holding 2, "a b" keeps "a" and shows "b"
        // as "{1}________________".
        const bool blank = blanks.contains(int(r.WordPositions.size()));
        r.WordStatus << blank;
        r.EditedWords << (blank ? QStringLiteral("{%1}________________").arg(++blankNo) : item);
    }
    return r;
}

void buildPassage(const QString &text, const QList<int> &blanks, int randomize, int hintStyle,
                  int dummyWords)
{
    // Clears what an earlier test left in the model before the new passage goes in.
    Globals::ResetAllForTesting();
    Globals::takePassage(passageRecord(text, blanks, randomize, hintStyle, dummyWords),
                         Globals::BlankRebuild::BraceItems);
}

PassageRecord modelRecord()
{
    using namespace Globals;
    auto stored = [](const QString &item) { return item == LineEnd ? FileBreak : item; };
    PassageRecord r;
    r.Randomize = Randomize;
    r.DummyWordCount = DummyWordCount;
    r.MissingWordDisplayOptions = MissingWordDisplayOptions;
    // The model's lists are read from index 1, while the record's lists start at 0.
    for (qint64 i = 1; i <= TotalWordCount; ++i) {
        r.Words << stored(Words[i]);
        r.EditedWords << stored(EditedWords[i]);
    }
    for (qint64 k = 1; k <= RemovedWordCount; ++k) {
        r.WordStatus << WordStatus[k];
        r.WordPositions << WordPositions[k];
    }
    return r;
}

bool writePassageFile(const QString &path, const QString &header)
{
    BinaryWriter out;
    // A passage that cannot be written as a record returns before the file is opened, so an
    // existing file keeps its contents.
    if (!PassageFormat::write(modelRecord(), header, out))
        return false;
    QFile file(path);
    // A short write counts as failure, and flush brings out errors that buffering would hide.
    return file.open(QIODevice::WriteOnly) && file.write(out.data()) == out.data().size()
           && file.flush();
}

} // namespace Fixtures
