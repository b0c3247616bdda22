#pragma once
// Turns a text into a working passage: items (words and single delimiter
// characters), every n-th word removed, and the blank text of each removed
// word. The editor sheet and the example-passage tool both build with it.
#include "model/globals.h"

#include <memory>

namespace PassageBuilder {

// A fresh record holding the items and words of text (no word removed). The
// editor hands in its text with every line end turned into a carriage return.
std::shared_ptr<ClozeDataClass> ParseText(const QString &text);
// Marks word k removed when n is 0 or k is a multiple of n, then rewrites the
// blank texts. Expects the all-False statuses of a fresh parse.
void RemoveNthWord(ClozeDataClass &data, qint64 n);
// Renumbers the blanks 1, 2, 3 ... in passage order and rewrites their texts
// ("{k}" and sixteen underscores); other words get their own text back.
void UpdateEditedWords(ClozeDataClass &data);

} // namespace PassageBuilder
