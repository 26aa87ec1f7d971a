#pragma once
// Folder checks and creation for the export.
#include <QString>

namespace tallow {

// True when a folder stands at the path (a link to a folder counts).
bool IsDirectory(const QString& path);
// Creates every missing level of the folder path; true when the folder stands afterwards.
bool MakeDirectoryPath(const QString& path);

} // namespace tallow
