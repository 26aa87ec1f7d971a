/*
 * Resolves the desktop folder to a path that a file name can be appended to, preferring the
 * directory set in the services over the system's own.
 */
#include "export/SpecialFolder.h"

#include "export/Folders.h"
#include "ui/Services.h"

#include <QStandardPaths>

namespace tallow {

QString ResolveSpecialFolder(const Services& services, int kind) {
    if (kind != kDesktopDirectoryKind)
        return {};
    QString folder = services.desktopDirectory.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                         : services.desktopDirectory;
    if (!IsDirectory(folder))
        return {};
    // The root "/" already ends with a slash and stays as it is.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString ResolveDesktopFolder(const Services& services) {
    return ResolveSpecialFolder(services, kDesktopDirectoryKind);
}

} // namespace tallow
