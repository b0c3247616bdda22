#pragma once
// The model's two modal notes with a headline and an explanation, shown
// through the dialog seam.
#include <QString>

namespace Globals {
void MessageOK(const QString &message, const QString &explanation, const QString &unused = {});
// 1 when OK was chosen, else 0. A non-empty third text only asks for Cancel.
int MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel);
} // namespace Globals
