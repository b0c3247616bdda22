#pragma once
// Turns a text into a working passage: items (words and single delimiter
// characters), every n-th word removed, and the blank text of each removed
// word. The editor sheet and the example-passage tool both build with it.
#include "model/globals.h"

#include <QStringView>
#include <array>
#include <memory>

namespace PassageBuilder {

// What a text gives, counted in one pass over it that allocates nothing, by
// the same scan that ParseText builds with: Apply checks it against what the
// files hold before anything is built.
struct Measure {
    qint64 items = 0;  // words and delimiters: TotalWordCount
    qint64 words = 0;  // RemovedWordCount
    qint64 blanks = 0; // the words that every n-th removes
    // The shown passage once handed over (the items joined, each blank in the
    // hint style of its index, a word "^^" as the line end), in UTF-8 bytes.
    std::array<qint64, 3> shownBytes{};
};
// text as ParseText takes it; n as RemoveNthWord takes it.
Measure measure(QStringView text, qint64 n);

// A fresh record holding the items and words of text (no word removed). The
// editor hands in its text with every line end turned into a carriage return.
std::shared_ptr<ClozeDataClass> ParseText(QStringView text);
// The same, its lists sized from size, a measure of this text already taken.
std::shared_ptr<ClozeDataClass> ParseText(QStringView text, const Measure &size);
// Marks word k removed when n is 0 or k is a multiple of n, then rewrites the
// blank texts. Expects the all-False statuses of a fresh parse.
void RemoveNthWord(ClozeDataClass &data, qint64 n);
// Renumbers the blanks 1, 2, 3 ... in passage order and rewrites their texts
// ("{k}" and sixteen underscores); other words get their own text back.
void UpdateEditedWords(ClozeDataClass &data);

} // namespace PassageBuilder
