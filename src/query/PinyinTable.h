#pragma once
// The pinyin initials of the two-byte characters of code page 936, generated from the Unicode
// Han database by tools/gen_pinyin.py (PinyinTable.cpp).
namespace tallow::pinyin {

struct ExtraInitial {
    char16_t codePoint;
    char initial;
};

extern const char16_t kBlockFirst;
extern const int kBlockSize;
extern const char kBlock[]; // '-' marks a character without a reading
extern const int kExtraCount;
extern const ExtraInitial kExtra[]; // sorted by code point

} // namespace tallow::pinyin
