// Writing a whole file: unbuffered, checked, synced, and only then moved into place.
#include "formats/safewrite.h"

#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

namespace SafeWrite {

bool replace(const QString &path, const QByteArray &bytes)
{
    // QFileInfo follows a link: what counts is what it points to.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return false;

    // QSaveFile writes a new file beside the target (a link's target) and
    // renames it over the target at commit(). Unbuffered, so that a failed or
    // short write shows here: Qt 6.4's commit() renames the file into place even
    // when writing out its buffer failed. fsync before the rename, so that a
    // failure the file system reports only when it writes the data back
    // (delayed allocation, network file systems) is seen while the old file is
    // still in place, and a crash cannot leave the new name without its data.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush()
                         && file.error() == QFileDevice::NoError && ::fsync(file.handle()) == 0;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace SafeWrite
