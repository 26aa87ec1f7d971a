/*
 * Maps skin list rows to their titles and built-in file numbers.
 */
#include "skins/SkinCatalogue.h"

#include "skins/SkinFiles.h"

namespace tallow {

const QStringList& SkinCatalogue() {
    // Built once, on the first call; later calls return the same list.
    static const QStringList items = [] {
        QStringList list{QStringLiteral("Lumeq皮肤列表")};
        for (const char* name : kSkinRowNames)
            list << QStringLiteral("皮肤_") + QString::fromUtf8(name);
        return list;
    }();
    return items;
}

int SkinFileOfRow(int row) {
    // Row 0 is the heading, so row 1 reads element 0.
    return row >= 1 && row <= kSkinRowCount ? kSkinRowFiles[row - 1] : 0;
}

QByteArray DefaultSkin() {
    return BuiltInSkinFile(1);
}

} // namespace tallow
