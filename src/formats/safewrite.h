#pragma once
// Every file the program writes is written here: whole, or not at all.
#include <QByteArray>
#include <QString>

namespace SafeWrite {

// Replaces the file at path with bytes. True only when every byte reached the
// disk; otherwise the file stays byte for byte as it was (or absent) and no
// partly written file is left beside it. Only a regular file is replaced: a
// symbolic link is followed, and a folder, device or pipe at path is left
// alone and fails the write.
bool replace(const QString &path, const QByteArray &bytes);

} // namespace SafeWrite
