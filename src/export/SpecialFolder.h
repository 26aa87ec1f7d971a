#pragma once
// The user's special folders; the export asks only for the desktop.
#include <QString>

namespace tallow {

struct Services;

inline constexpr int kDesktopDirectoryKind = 3;

// The folder's path ending with "/", or the empty text when it cannot be had or does not
// exist. Kinds other than the desktop answer the empty text.
QString ResolveSpecialFolder(const Services& services, int kind);
QString ResolveDesktopFolder(const Services& services);

} // namespace tallow
