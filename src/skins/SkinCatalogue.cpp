#include "skins/SkinCatalogue.h"

#include "skins/SkinFiles.h"

namespace tallow {

namespace {

const char* const kNames[] = {
    "Adamant",
    "Areo",
    "Asus",
    "Black",
    "Black04",
    "Black简约",
    "compact",
    "Dogmax",
    "FlatUI",
    "Green漂亮",
    "Itunes",
    "Longhorn",
    "MAC",
    "Mancity窄版",
    "MSN",
    "Office_2007",
    "office2007",
    "ouframe",
    "photo",
    "photo2",
    "Pink漂亮",
    "QQ2008",
    "QQ2009",
    "QQ2009_宽底边",
    "QQ2009_窄底边",
    "QQ2009黑色",
    "QQ2011",
    "QQ2015",
    "QQGame",
    "qqgame",
    "QQTalkSHE",
    "QQ金属雅灰",
    "QQ浏览器",
    "QQ音乐",
    "QQ影音",
    "REAL",
    "ShanMeng窄版",
    "Storm",
    "studio",
    "svip",
    "TIM",
    "TIM_无框",
    "Vista绿",
    "vs",
    "WhiteFire",
    "WIN10修复",
    "win7经典",
    "Win8SHE",
    "Xenes",
    "xmp",
    "彩虹",
    "纯黑",
    "纯净皮肤",
    "高标栏",
    "黑粉",
    "黑绿",
    "黑色",
    "黑色皮肤",
    "彗星小助手深蓝色",
    "积木",
    "简洁黑红",
    "简约白",
    "简约白x",
    "简约黑",
    "简约灰白",
    "简约蓝白",
    "简约蓝紫",
    "简约青",
    "简约清爽",
    "简约天蓝",
    "金属红灰",
    "Lumeq编程助手",
    "可爱蓝",
    "蓝色电脑管家",
    "蓝调",
    "蓝调主义",
    "立体极黑",
    "立体米白",
    "绿调",
    "浅黑",
    "浅灰黑",
    "清爽灰白",
    "清爽蓝",
    "清爽炫蓝",
    "清新",
    "清新蓝",
    "清新蓝白",
    "清新蓝黑",
    "清新蓝调",
    "清新青",
    "腾讯",
    "显眼蓝",
    "悬浮镂空",
    "炫绿",
    "忧郁灰",
    "邮戳",
    "中国风",
    "紫色浅粉",
};
static_assert(std::size(kNames) == 98);

} // namespace

const QStringList& SkinCatalogue() {
    static const QStringList items = [] {
        QStringList list{QStringLiteral("Lumeq皮肤列表")};
        for (const char* name : kNames)
            list << QStringLiteral("皮肤_") + QString::fromUtf8(name);
        return list;
    }();
    return items;
}

int SkinFileOfRow(int row) {
    // Five files serve two rows each: 16 and 17, 29 and 30, 14 and 37, 33 and 66, 34 and 68.
    if (row >= 1 && row <= 10)
        return row + 1;
    if (row == 11)
        return 1;
    if (row >= 12 && row <= 16)
        return row;
    if (row == 17)
        return 16;
    if (row >= 18 && row <= 29)
        return row - 1;
    if (row == 30)
        return 28;
    if (row >= 31 && row <= 36)
        return row - 2;
    if (row == 37)
        return 14;
    if (row >= 38 && row <= 65)
        return row - 3;
    if (row == 66)
        return 31;
    if (row == 67)
        return 63;
    if (row == 68)
        return 32;
    if (row >= 69 && row <= 98)
        return row - 5;
    return 0;
}

QByteArray DefaultSkin() {
    return BuiltInSkinFile(1);
}

} // namespace tallow
