#include "ui/Layout.h"

namespace tallow {

QFont YaHei(int pixelHeight, bool bold, int weight) {
    QFont font;
    font.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    if (weight > 0)
        font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace tallow
