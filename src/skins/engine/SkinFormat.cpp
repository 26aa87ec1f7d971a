/*
 * Reads and writes the binary skin format: Parse turns bytes into a SkinFile, and Encode turns a
 * SkinFile back into bytes. Parse settles the header first, from size and magic to payload length
 * and checksum, and then walks the entries, so the walk starts with a length that matches the
 * bytes at hand. The two directions mirror each other field by field, and a change to the layout
 * has to be made in both.
 */
#include "skins/engine/SkinFormat.h"

#include <array>
#include <unordered_set>

namespace tallow::skinfile {

namespace {

// Entry i is what eight single-bit CRC steps make of the byte i, so Crc32 can take a byte at a
// time. For i = 128, seven shifts leave 1, and the eighth step turns that into 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto kCrcTable = MakeCrcTable();

std::uint16_t Read16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t Read32(const unsigned char* p) {
    // The casts come before the shifts: a byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// Keeps the low 16 bits only: 65537 is written as 1.
void Put16(std::vector<unsigned char>& out, std::size_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

bool IsKeyChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Well-formed UTF-8 without NUL, overlong forms or surrogates.
bool IsCleanUtf8(const unsigned char* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c == 0)
            return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // Must precede the loop below, which reads len - 1 further bytes: a sequence cut off by
        // the end of the value is refused here.
        if (n - i < len)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Indexed by sequence length, the smallest code point that needs that many bytes. C3 A9
        // decodes to 0xE9 and passes; C0 80 decodes to 0, below 0x80, and is refused as overlong.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

} // namespace

// Scans in file order and returns the first match. The pointer leads into entries, so it lasts
// only until that vector is changed or destroyed.
const std::string* SkinFile::find(std::string_view key) const {
    for (const Entry& e : entries) {
        if (e.key == key)
            return &e.value;
    }
    return nullptr;
}

std::uint32_t Crc32(const unsigned char* bytes, std::size_t count) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i)
        c = kCrcTable[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

ParseError Parse(const unsigned char* bytes, std::size_t count, SkinFile& out) {
    if (!bytes || count == 0)
        return ParseError::Empty;
    if (count > kMaxFileSize)
        return ParseError::TooLarge;
    // The header fields below are read at fixed offsets up to byte 15, and count - kHeaderSize
    // would wrap around for a shorter input.
    if (count < kHeaderSize)
        return ParseError::Truncated;
    if (bytes[0] != '.' || bytes[1] != 'S' || bytes[2] != 'H' || bytes[3] != 'E')
        return ParseError::BadMagic;
    if (Read16(bytes + 4) != kVersion)
        return ParseError::BadVersion;
    const std::size_t declaredEntries = Read16(bytes + 6);
    const std::uint32_t payloadLength = Read32(bytes + 8);
    const std::size_t available = count - kHeaderSize;
    if (payloadLength > available)
        return ParseError::Truncated;
    if (payloadLength < available)
        return ParseError::BadLength;
    const unsigned char* payload = bytes + kHeaderSize;
    if (Crc32(payload, payloadLength) != Read32(bytes + 12))
        return ParseError::BadChecksum;
    if (declaredEntries > kMaxEntries)
        return ParseError::WrongCount;

    SkinFile file;
    std::unordered_set<std::string> keys;
    std::size_t at = 0;
    while (at < payloadLength) {
        const std::size_t keyLength = payload[at++];
        // The two extra bytes are the value length that follows the key. For "radius" = "4" the
        // entry takes 1 + 6 + 2 + 1 = 10 bytes: after the length byte 9 remain and 8 are needed
        // here. As at never passes payloadLength, the subtraction cannot wrap.
        if (keyLength == 0 || keyLength > 63 || payloadLength - at < keyLength + 2)
            return ParseError::BadEntry;
        for (std::size_t k = 0; k < keyLength; ++k) {
            if (!IsKeyChar(payload[at + k]))
                return ParseError::BadEntry;
        }
        Entry entry;
        entry.key.assign(reinterpret_cast<const char*>(payload + at), keyLength);
        at += keyLength;
        const std::size_t valueLength = Read16(payload + at);
        at += 2;
        if (payloadLength - at < valueLength || !IsCleanUtf8(payload + at, valueLength))
            return ParseError::BadEntry;
        entry.value.assign(reinterpret_cast<const char*>(payload + at), valueLength);
        at += valueLength;
        if (!keys.insert(entry.key).second)
            return ParseError::DuplicateKey;
        // Checked before the entry is stored, so the list never outgrows the declared count,
        // itself at most kMaxEntries.
        if (file.entries.size() == declaredEntries)
            return ParseError::WrongCount;
        file.entries.push_back(std::move(entry));
    }
    // Catches too few entries. A header declaring none, with an empty payload, is accepted here;
    // ReadDesign then refuses it for lack of a name.
    if (file.entries.size() != declaredEntries)
        return ParseError::WrongCount;
    out = std::move(file);
    return ParseError::None;
}

// The payload is built first because the header carries its length and checksum.
std::vector<unsigned char> Encode(const SkinFile& file) {
    std::vector<unsigned char> payload;
    for (const Entry& e : file.entries) {
        payload.push_back(static_cast<unsigned char>(e.key.size()));
        payload.insert(payload.end(), e.key.begin(), e.key.end());
        Put16(payload, e.value.size());
        payload.insert(payload.end(), e.value.begin(), e.value.end());
    }
    std::vector<unsigned char> out = {'.', 'S', 'H', 'E'};
    Put16(out, kVersion);
    Put16(out, file.entries.size());
    Put32(out, std::uint32_t(payload.size()));
    Put32(out, Crc32(payload.data(), payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

} // namespace tallow::skinfile
