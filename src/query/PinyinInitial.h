#pragma once
// The pinyin service: the first letter of a character's first Mandarin reading.

namespace tallow {

// Lower case 'a'..'z'; 0 for a character outside code page 936's two-byte characters or one
// without a reading.
char PinyinInitial(char32_t codePoint);

} // namespace tallow
