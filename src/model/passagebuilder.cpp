#include "model/passagebuilder.h"

namespace PassageBuilder {

namespace {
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString c(text.at(i));
        if (Globals::IsWord(c)) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start >= 0) {
            appendWord(d, text.mid(start, i - start));
            start = -1;
        }
        d.Words.append(c);
        d.EditedWords.append(c);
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
