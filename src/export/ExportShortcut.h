#pragma once
// The shortcut to the export folder: a symbolic link named "导出记录" on the desktop, the one
// folder shortcut that every Linux desktop opens. Its name is its description.
#include <QString>

namespace tallow {

struct Services;

// The desktop folder + "导出记录"; without a desktop folder, the bare name in the run
// directory, where the export folder itself stands.
QString ExportShortcutPath(const Services& services);
// Makes the link only when nothing at all (not even a dangling link) stands at its path and it
// would not point at itself; true when a link was made.
bool MakeExportShortcut(const Services& services);

} // namespace tallow
