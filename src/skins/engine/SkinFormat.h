#pragma once
// Our skin file format. A file is a 16-byte header and a payload of key/value entries:
//   0  ".SHE"               magic
//   4  u16 version (1)      little-endian, like every number here
//   6  u16 entry count
//   8  u32 payload length   the file is exactly 16 + this many bytes
//   12 u32 CRC-32 (IEEE) of the payload
// Each entry: u8 key length (1..63), key ([a-z0-9-]), u16 value length, value (UTF-8, no NUL).
// Keys are unique. The parser reads nothing outside the bytes it is given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallow::skinfile {

inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kMaxFileSize = 1u << 20;
inline constexpr std::size_t kMaxEntries = 256;

enum class ParseError {
    None,
    Empty,
    Truncated, // shorter than its header says
    TooLarge,
    BadMagic,
    BadVersion,
    BadLength, // longer than its header says
    BadChecksum,
    BadEntry, // an entry runs past the payload, or a key or value is malformed
    DuplicateKey,
    WrongCount, // the payload holds another number of entries than the header says
};

struct Entry {
    std::string key;
    std::string value;
};

struct SkinFile {
    std::vector<Entry> entries;
    // The value of a key, or nullptr.
    const std::string* find(std::string_view key) const;
};

std::uint32_t Crc32(const unsigned char* bytes, std::size_t count);

// Checks the whole file and reads its entries; `out` is filled only on success.
ParseError Parse(const unsigned char* bytes, std::size_t count, SkinFile& out);

// The file of these entries, in their order. The encoding is the only one: Parse reads an
// accepted file back into entries that encode to exactly its bytes. Nothing is checked here,
// so that a test can also make malformed files.
std::vector<unsigned char> Encode(const SkinFile& file);

} // namespace tallow::skinfile
