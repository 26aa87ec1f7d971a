#pragma once
// The 99 items of the skin list: the heading, then 98 named skins over the built-in files.
#include <QByteArray>
#include <QStringList>

namespace tallow {

// Row 0 is the heading "Lumeq皮肤列表"; rows 1 to 98 read "皮肤_" and the skin's name.
const QStringList& SkinCatalogue();
// The built-in file (1..93) behind a row; 0 for the heading and for any other row.
int SkinFileOfRow(int row);
// Built-in file 1: applied when the stored skin cannot be.
QByteArray DefaultSkin();

} // namespace tallow
