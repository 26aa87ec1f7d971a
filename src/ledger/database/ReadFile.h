#pragma once
// Reads a whole regular file into a buffer from sqlite3_malloc64 (so that the plain form can go
// to SQLite as it is).
#include <QByteArray>

#include <cstddef>

namespace tallow {

enum class ReadResult { Ok, Missing, NotAFile, TooLarge, Failed };

struct FileBytes {
    unsigned char* data = nullptr; // sqlite3_malloc64; free with sqlite3_free
    std::size_t size = 0;
    FileBytes() = default;
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    unsigned char* release();
    void reset();
};

constexpr std::size_t kMaxLedgerFileSize = std::size_t(1) << 30;

ReadResult ReadWholeFile(const QByteArray& path, FileBytes& out);

} // namespace tallow
