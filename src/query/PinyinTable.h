#pragma once
// The pinyin initials of the two-byte characters of code page 936, and the surnames that are
// read otherwise, generated from the Unicode Han database by tools/gen_pinyin.py
// (PinyinTable.cpp).
namespace tallow::pinyin {

struct ExtraInitial {
    char16_t codePoint;
    char initial;
};

// A surname of one or two characters (the second 0 for one) and the initials it is read with.
struct Surname {
    char16_t characters[2];
    char initials[3];
};

extern const char16_t kBlockFirst;
extern const int kBlockSize;
extern const char kBlock[]; // '-' marks a character without a reading
extern const int kExtraCount;
extern const ExtraInitial kExtra[]; // sorted by code point
extern const int kSurnameCount;
extern const Surname kSurnames[]; // sorted by characters; a one-character surname first

} // namespace tallow::pinyin
