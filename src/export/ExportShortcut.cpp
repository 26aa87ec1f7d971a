/*
 * Links the export folder from the desktop without ever replacing what already stands there.
 */
#include "export/ExportShortcut.h"

#include "export/ExportPaths.h"
#include "export/SpecialFolder.h"
#include "ui/Services.h"

#include <QFile>
#include <QFileInfo>

namespace tallow {

QString ExportShortcutPath(const Services& services) {
    QString folder = ResolveDesktopFolder(services);
    if (folder.isEmpty())
        folder = services.runDirectory + u'/';
    // The name is appended directly, so the folder must end in a slash, as the fallback does.
    return folder + kExportFolderName;
}

bool MakeExportShortcut(const Services& services) {
    const QString link = ExportShortcutPath(services);
    const QString target = ExportFolderPath(services.runDirectory);
    const QFileInfo standing(link);
    // exists() follows links, so a dangling one shows only as a link.
    if (standing.exists() || standing.isSymLink())
        return false;
    // Without a desktop folder both paths are the same; while the export folder is missing, only
    // this test prevents a link to itself.
    if (standing.absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return false;
    return QFile::link(target, link);
}

} // namespace tallow
