#pragma once
// The amount box's text as the ledger stores it.
#include <QString>

namespace tallow {

// Reads a 32-bit integer the forgiving way: leading blanks skipped, an optional sign, decimal
// digits up to the first other character (so a fraction is dropped), 0 when there are no digits,
// and the nearest bound when the value does not fit.
qint32 TextToInt32(const QString& text);

} // namespace tallow
