#pragma once
// The 93 built-in skin files, numbered from 1; file 1 is DefaultSkin.
#include <QByteArray>

namespace tallow {

inline constexpr int kBuiltInSkinCount = 93;

// The whole bytes of built-in file `number` (1..93); empty for any other number.
QByteArray BuiltInSkinFile(int number);

} // namespace tallow
