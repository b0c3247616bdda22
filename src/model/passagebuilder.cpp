// The passage builder: items, words, every n-th word removed, blank texts.
#include "model/passagebuilder.h"

#include <QHash>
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

// The one split of a text into items: word(start, end) for each maximal run
// of word characters, delimiter(c) for each delimiter, in text order.
template <typename Word, typename Delimiter>
void scan(QStringView text, Word &&word, Delimiter &&delimiter)
{
    const std::bitset<0x10000> &isWord = wordUnits();
    const QChar *units = text.data();
    const qsizetype size = text.size();
    qsizetype start = -1; // where the current word began; -1: not in a word
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = units[i];
        if (isWord[c.unicode()]) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start >= 0) {
            word(start, i);
            start = -1;
        }
        delimiter(c);
    }
    if (start >= 0)
        word(start, size);
}

bool removed(qint64 k, qint64 n) { return n == 0 || k % n == 0; }

// UTF-8 bytes as QString::toUtf8 writes them: an unpaired surrogate is one "?".
qint64 utf8Bytes(QStringView s)
{
    qint64 bytes = 0;
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = s[i].unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < size && s[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else if (QChar::isSurrogate(u))
            bytes += 1;
        else
            bytes += 3;
    }
    return bytes;
}

// Characters as Globals::BuildMissingWordFormat counts them (toUcs4): a pair is
// one, an unpaired surrogate one more (U+FFFD).
qint64 characters(QStringView s)
{
    qint64 n = 0;
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i, ++n) {
        if (s[i].isHighSurrogate() && i + 1 < size && s[i + 1].isLowSurrogate())
            ++i;
    }
    return n;
}

// UTF-8 bytes of the first character as the first-letter hint writes it.
qint64 firstCharacterBytes(QStringView s)
{
    if (s.isEmpty())
        return 0;
    if (s[0].isHighSurrogate() && s.size() > 1 && s[1].isLowSurrogate())
        return 4;
    if (s[0].isSurrogate())
        return 3; // U+FFFD
    return utf8Bytes(s.first(1));
}

qint64 decimalDigits(qint64 v)
{
    qint64 digits = 1;
    for (; v >= 10; v /= 10)
        ++digits;
    return digits;
}

const QString kUnderscores = QStringLiteral("________________");

// "{k}" and sixteen underscores, made in one piece.
QString blankText(qint64 k)
{
    const qsizetype digits = decimalDigits(k);
    QString blank(digits + 2 + kUnderscores.size(), Qt::Uninitialized);
    QChar *out = blank.data();
    out[0] = QLatin1Char('{');
    for (qsizetype i = digits; i >= 1; --i, k /= 10)
        out[i] = QLatin1Char(char('0' + k % 10));
    out[digits + 1] = QLatin1Char('}');
    std::copy(kUnderscores.cbegin(), kUnderscores.cend(), out + digits + 2);
    return blank;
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

// shown: count the shown passage's bytes too; without, only the items and words.
template <bool shown>
Measure count(QStringView text, qint64 n)
{
    Measure m;
    scan(
        text,
        [&](qsizetype start, qsizetype end) {
            ++m.items;
            ++m.words;
            if constexpr (!shown)
                return;
            QStringView word = text.sliced(start, end - start);
            // The hand-over makes a word "^^" the line end, hint included.
            if (word == Globals::FileBreak)
                word = Globals::LineEnd;
            if (!removed(m.words, n)) {
                const qint64 bytes = utf8Bytes(word);
                for (qint64 &b : m.shownBytes)
                    b += bytes;
                return;
            }
            ++m.blanks;
            const qint64 number = 2 + decimalDigits(m.blanks); // "{k}"
            m.shownBytes[0] += number + kUnderscores.size();
            m.shownBytes[1] += number + firstCharacterBytes(word) + kUnderscores.size();
            m.shownBytes[2] += number + 2 * characters(word) - 1; // "_ " per character, one "_"
        },
        [&](QChar) {
            ++m.items;
            if constexpr (shown) {
                for (qint64 &bytes : m.shownBytes)
                    bytes += 1; // every delimiter is ASCII
            }
        });
    return m;
}
} // namespace

Measure measure(QStringView text, qint64 n) { return count<true>(text, n); }

std::shared_ptr<ClozeDataClass> ParseText(QStringView text)
{
    // Counted by the same scan first, so that every list grows once.
    return ParseText(text, count<false>(text, 0));
}

std::shared_ptr<ClozeDataClass> ParseText(QStringView text, const Measure &size)
{
    auto data = std::make_shared<ClozeDataClass>();
    ClozeDataClass &d = *data;
    d.Words.reserve(size.items);
    d.TaggedWords.reserve(size.words);
    d.WordStatus.reserve(size.words);
    d.WordPositions.reserve(size.words);
    // A word met before shares the string made then: a text repeats its words
    // often, and each string of its own would be one more block to allocate,
    // touch and free.
    QHash<QStringView, QString> made;
    scan(
        text,
        [&](qsizetype start, qsizetype end) {
            const QStringView view = text.sliced(start, end - start);
            auto found = made.constFind(view);
            if (found == made.cend()) {
                QString fresh = view.toString();
                found = made.insert(QStringView(fresh), fresh);
            }
            d.Words.append(found.value());
            d.TaggedWords.append(found.value());
            d.WordStatus.append(false);
            ++d.RemovedWordCount;
            ++d.TotalWordCount;
            d.WordPositions.append(d.TotalWordCount);
        },
        [&](QChar c) {
            d.Words.append(delimiterItem(c));
            ++d.TotalWordCount;
        });
    // The shown items start as the items: one list until the blanks are written.
    d.EditedWords.copyFrom(d.Words);
    return data;
}

void RemoveNthWord(ClozeDataClass &data, qint64 n)
{
    for (qint64 k = 1; k <= data.RemovedWordCount; ++k) {
        if (removed(k, n))
            data.WordStatus.set(k, true);
    }
    UpdateEditedWords(data);
}

void UpdateEditedWords(ClozeDataClass &data)
{
    data.SelectedWordCount = 0;
    for (qint64 k = 1; k <= data.RemovedWordCount; ++k) {
        const qint64 p = data.WordPositions.cref(k);
        if (data.WordStatus.cref(k)) {
            ++data.SelectedWordCount;
            data.EditedWords.set(p, blankText(data.SelectedWordCount));
        } else if (const QString &word = data.Words.cref(p);
                   !data.EditedWords.cref(p).isSharedWith(word)) {
            data.EditedWords.set(p, word);
        }
    }
}

} // namespace PassageBuilder
