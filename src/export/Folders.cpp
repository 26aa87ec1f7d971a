/*
 * Tests and creates folders, answering false for an empty path before Qt sees it.
 */
#include "export/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace tallow {

bool IsDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool MakeDirectoryPath(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(path);
}

} // namespace tallow
