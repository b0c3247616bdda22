// The passage builder: items, words, every n-th word removed, blank texts.
#include "model/passagebuilder.h"

#include <bitset>

namespace PassageBuilder {

namespace {
// The word rule for every UTF-16 unit, asked of Globals::IsWord once: a long
// text is scanned without making a string of each character.
const std::bitset<0x10000> &wordUnits()
{
    static const std::bitset<0x10000> table = [] {
        std::bitset<0x10000> t;
        for (char32_t u = 0; u < 0x10000; ++u)
            t[u] = Globals::IsWord(QString(QChar(char16_t(u))));
        return t;
    }();
    return table;
}

// One shared string per delimiter character (the delimiters are few).
QString delimiterItem(QChar c)
{
    static QString ascii[128];
    if (c.unicode() >= 128)
        return QString(c);
    QString &item = ascii[c.unicode()];
    if (item.isEmpty())
        item = QString(c);
    return item;
}

void appendWord(ClozeDataClass &d, const QString &word)
{
    d.Words.append(word);
    d.EditedWords.append(word);
    d.TaggedWords.append(word);
    d.WordStatus.append(false);
    ++d.RemovedWordCount;
    ++d.TotalWordCount;
    d.WordPositions.append(d.TotalWordCount);
}
} // namespace

std::shared_ptr<ClozeDataClass> ParseText(const QString &text)
{
    auto data = std::make_shared<ClozeDataClass>();
    ClozeDataClass &d = *data;
    qsizetype start = -1; // where the current word began; -1: not in a word
    const std::bitset<0x10000> &isWord = wordUnits();
    // Counted first, so the lists grow once.
    qsizetype items = 0, words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool w = isWord[c.unicode()];
        if (!w || !inWord)
            ++items;
        if (w && !inWord)
            ++words;
        inWord = w;
    }
    d.Words.reserve(items);
    d.EditedWords.reserve(items);
    d.TaggedWords.reserve(words);
    d.WordStatus.reserve(words);
    d.WordPositions.reserve(words);

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isWord[c.unicode()]) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start >= 0) {
            appendWord(d, text.mid(start, i - start));
            start = -1;
        }
        const QString item = delimiterItem(c);
        d.Words.append(item);
        d.EditedWords.append(item);
        ++d.TotalWordCount;
    }
    if (start >= 0)
        appendWord(d, text.mid(start));
    return data;
}

void RemoveNthWord(ClozeDataClass &data, qint64 n)
{
    for (qint64 k = 1; k <= data.RemovedWordCount; ++k) {
        if (n == 0 || k % n == 0)
            data.WordStatus.set(k, true);
    }
    UpdateEditedWords(data);
}

void UpdateEditedWords(ClozeDataClass &data)
{
    data.SelectedWordCount = 0;
    for (qint64 k = 1; k <= data.RemovedWordCount; ++k) {
        const qint64 p = data.WordPositions.at(k);
        if (data.WordStatus.at(k)) {
            ++data.SelectedWordCount;
            data.EditedWords.set(p, QStringLiteral("{%1}________________").arg(data.SelectedWordCount));
        } else {
            data.EditedWords.set(p, data.Words.at(p));
        }
    }
}

} // namespace PassageBuilder
