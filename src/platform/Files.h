#pragma once
// Files and folders in place of the Windows routines.
#include <QString>

namespace tallow {

// The folder of the running executable, without a trailing "/".
QString RunDirectory();
// True exactly when something stands at the path.
bool PathExists(const QString& path);
// The hidden attribute: the file's name is added to its folder's ".hidden" list.
bool SetHiddenAttribute(const QString& path);
bool IsHidden(const QString& path);

} // namespace tallow
