#pragma once
// The name search: a guest found by the whole name or by the pinyin initials of its characters.
#include <QString>

namespace tallow {

class MainWindow;

// 编辑框姓名查询 edited: lists the records whose name, or its initials key, equals the text.
void RunNameSearch(MainWindow& window);

// Single-byte characters as they are, each two-byte character of code page 936 as the first
// letter of its reading (lower case); a character without one adds nothing. A name that begins
// with a surname read otherwise (曾 zēng, 单 shàn, 尉迟 yù chí) takes that reading for it.
QString MakeInitialsKey(const QString& name);
// MakeInitialsKey(name) == key, without building the key.
bool InitialsKeyEquals(const QString& name, const QString& key);

} // namespace tallow
