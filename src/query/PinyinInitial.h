#pragma once
// The pinyin service: the first letter of a character's first Mandarin reading, and of a
// surname's reading where a name's first characters are read otherwise as a surname.

namespace tallow {

// Lower case 'a'..'z'; 0 for a character outside code page 936's two-byte characters or one
// without a reading.
char PinyinInitial(char32_t codePoint);

// The surname a name begins with, when read as a surname it gives other initials than its
// characters' first readings: how many characters it spans (0 for none) and its initials,
// lower case. A compound surname wins over its first character alone.
struct SurnameInitials {
    int length = 0;
    const char* initials = "";
};
// first and second: the name's first two UTF-16 units, 0 where the name is shorter.
SurnameInitials LeadingSurname(char16_t first, char16_t second);

} // namespace tallow
