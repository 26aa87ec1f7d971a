#pragma once
// What a change that could not be saved says: at a banquet's door an entry that silently is not
// kept is an entry lost. Each is one message box with the OK button, over the window.
#include <QString>

namespace tallow {

inline const QString kRecordNotSavedMessage = QStringLiteral("保存失败，这条记录没有保存。");
inline const QString kDeleteNotSavedMessage = QStringLiteral("保存失败，这条记录没有删除。");
inline const QString kSkinNotSavedMessage = QStringLiteral("保存失败，所选皮肤没有保存。");
inline const QString kAmountsNotClearedMessage = QStringLiteral("保存失败，金额没有清零。");

} // namespace tallow
