/*
 * Turns the entries of a skin file into a Design and refuses the whole skin at the first entry
 * that breaks a rule. ReadSkin chains the two stages: Parse checks the bytes and yields key/value
 * entries, then ReadDesign looks its keys up by name, so their order in the file does not matter.
 * The result is gathered in a local Design and moved out at the end, so a refusal leaves the
 * caller's object as it was.
 */
#include "skins/engine/SkinDesign.h"

namespace tallow::skinfile {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes exactly seven characters, hex digits in either case: "#1e90FF" gives 1*16+14 = 30, 9*16+0
// = 144 and 15*16+15 = 255. Unlike a number, a missing colour is a failure.
bool ReadColour(const SkinFile& file, const char* key, Rgb& out) {
    const std::string* v = file.find(key);
    if (!v || v->size() != 7 || (*v)[0] != '#')
        return false;
    int d[6];
    for (int i = 0; i < 6; ++i) {
        d[i] = HexDigit((*v)[std::size_t(i) + 1]);
        if (d[i] < 0)
            return false;
    }
    out = {std::uint8_t(d[0] * 16 + d[1]), std::uint8_t(d[2] * 16 + d[3]),
           std::uint8_t(d[4] * 16 + d[5])};
    return true;
}

// An absent number keeps its default.
bool ReadNumber(const SkinFile& file, const char* key, int lowest, int highest, int& out) {
    const std::string* v = file.find(key);
    if (!v)
        return true;
    // Two digits are enough for the highest limit, 12, and keep n below 100, so it cannot
    // overflow. "07" reads as 7, while "007" is refused for its length.
    if (v->empty() || v->size() > 2)
        return false;
    int n = 0;
    for (char c : *v) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n < lowest || n > highest)
        return false;
    out = n;
    return true;
}

// The family goes into a style sheet: letters, digits, blanks and a few marks only, so that
// it can never close the quotes it stands in.
bool IsSafeFamily(const std::string& family) {
    if (family.empty() || family.size() > 64)
        return false;
    for (unsigned char c : family) {
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
        // Bytes from 0x80 up are parts of multi-byte UTF-8 characters, so family names in other
        // scripts pass.
        if (!ascii && c < 0x80)
            return false;
    }
    return true;
}

} // namespace

bool ReadDesign(const SkinFile& file, Design& out) {
    Design d;
    const std::string* name = file.find("name");
    if (!name || name->empty() || name->size() > 64)
        return false;
    d.name = *name;
    // The pointers lead into d, so each colour lands there directly. A key added here becomes
    // required, and existing files without it are then refused.
    const struct {
        const char* key;
        Rgb* colour;
    } colours[] = {
        {"window", &d.window},
        {"window-text", &d.windowText},
        {"base", &d.base},
        {"alternate-base", &d.alternateBase},
        {"text", &d.text},
        {"button", &d.button},
        {"button-top", &d.buttonTop},
        {"button-text", &d.buttonText},
        {"highlight", &d.highlight},
        {"highlight-text", &d.highlightText},
        {"border", &d.border},
        {"title", &d.title},
        {"header", &d.header},
        {"header-text", &d.headerText},
    };
    for (const auto& c : colours) {
        if (!ReadColour(file, c.key, *c.colour))
            return false;
    }
    if (!ReadNumber(file, "radius", 0, 12, d.radius) ||
        !ReadNumber(file, "border-width", 0, 3, d.borderWidth) ||
        !ReadNumber(file, "padding", 0, 8, d.padding) ||
        !ReadNumber(file, "title-padding", 0, 8, d.titlePadding))
        return false;
    if (const std::string* family = file.find("font-family")) {
        if (!IsSafeFamily(*family))
            return false;
        d.fontFamily = *family;
    }
    out = std::move(d);
    return true;
}

bool ReadSkin(const unsigned char* bytes, std::size_t count, Design& out) {
    SkinFile file;
    return Parse(bytes, count, file) == ParseError::None && ReadDesign(file, out);
}

} // namespace tallow::skinfile
