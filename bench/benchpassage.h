#pragma once
// The passages the play and start-up benchmarks open: words and single
// spaces, one word in four a blank, 20 extra words asked, a paragraph break
// after every 100 words (or none), written as a passage file by the program's
// own writer. The file counts word positions in 16 signed bits, so the words
// of a longer passage past item 32,767 stay plain text: a passage of 65,535
// items has 4,096 blanks.
#include "benchsupport.h"
#include "formats/binarystream.h"
#include "formats/passageformat.h"
#include "model/globals.h"

#include <QFile>
#include <QSet>
#include <QStringList>

namespace Bench {

inline constexpr int kExtraWords = 20;
inline constexpr qint64 kLastWordPosition = 32767;

struct Passage {
    QStringList items; // a paragraph break is the line end
    QList<bool> isWord;
};

inline Passage makePassage(int itemCount, bool paragraphs)
{
    Passage p;
    p.items.reserve(itemCount);
    int words = 0;
    int salt = 0;
    while (p.items.size() < itemCount) {
        if (p.items.isEmpty() || !p.isWord.last()) {
            ++words;
            salt = (salt * 31 + 7) % 9973;
            QString w = QString::fromLatin1(kVocabulary[salt % kVocabularySize]);
            if (salt % 3 == 0)
                w += QString::number(salt % 50); // more distinct words
            p.items << w;
            p.isWord << true;
        } else {
            p.items << ((paragraphs && words % 100 == 0) ? Globals::LineEnd : QStringLiteral(" "));
            p.isWord << false;
        }
    }
    return p;
}

inline QString blankText(int blank) { return QStringLiteral("{%1}________________").arg(blank); }

// The passage as the file holds it.
inline PassageRecord passageRecord(const Passage &p)
{
    PassageRecord r;
    r.Randomize = 0;
    r.DummyWordCount = kExtraWords;
    r.MissingWordDisplayOptions = 0;
    int n = 0, blank = 0;
    for (int i = 0; i < p.items.size(); ++i) {
        const QString &item = p.items.at(i);
        r.Words << (item == Globals::LineEnd ? Globals::FileBreak : item);
        if (!p.isWord.at(i) || i + 1 > kLastWordPosition) {
            r.EditedWords << r.Words.last();
            continue;
        }
        const bool isBlank = ++n % 4 == 0;
        r.EditedWords << (isBlank ? blankText(++blank) : item);
        r.WordStatus << isBlank;
        r.WordPositions << i + 1;
    }
    return r;
}

// Writes the passage file; false when it could not be written.
inline bool writePassageFile(const Passage &p, const QString &path)
{
    BinaryWriter out;
    QFile f(path);
    return PassageFormat::write(passageRecord(p), QStringLiteral("Vantoli v3 benchmark"), out)
        && f.open(QIODevice::WriteOnly) && f.write(out.data()) == out.data().size();
}

// The passage as the play window shows it: the blanks as their blank texts.
inline QString shownText(const Passage &p)
{
    const PassageRecord r = passageRecord(p);
    QString text;
    for (const QString &item : r.EditedWords)
        text += item == Globals::FileBreak ? Globals::LineEnd : item;
    return text;
}

// The word list's words: the blanks' words, then as many extra words as the
// play window finds (distinct words of the passage that are no blank's word).
inline QStringList listRows(const Passage &p)
{
    const PassageRecord r = passageRecord(p);
    QStringList rows;
    QSet<QString> answers;
    for (qsizetype k = 0; k < r.WordStatus.size(); ++k)
        if (r.WordStatus.at(k)) {
            rows << r.Words.at(r.WordPositions.at(k) - 1);
            answers.insert(rows.last());
        }
    QSet<QString> extras;
    for (qsizetype k = 0; k < r.WordStatus.size() && extras.size() < kExtraWords; ++k) {
        const QString &word = r.Words.at(r.WordPositions.at(k) - 1);
        if (!answers.contains(word) && !extras.contains(word)) {
            extras.insert(word);
            rows << word;
        }
    }
    return rows;
}

} // namespace Bench
