/*
 * Loads a ledger file into memory that SQLite can later adopt without a copy. ReadWholeFile opens
 * first and then examines the descriptor, so that type and size belong to the very file being
 * read. FileBytes owns the buffer until release hands it over.
 */
#include "ledger/database/ReadFile.h"

#include <sqlite3.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallow {

FileBytes::~FileBytes() {
    sqlite3_free(data);
}

unsigned char* FileBytes::release() {
    unsigned char* p = data;
    data = nullptr;
    size = 0;
    return p;
}

void FileBytes::reset() {
    sqlite3_free(release());
}

ReadResult ReadWholeFile(const QByteArray& path, FileBytes& out) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before the type check could
    // refuse it.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st;
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &st) != 0)
        result = ReadResult::Failed;
    else if (!S_ISREG(st.st_mode))
        result = ReadResult::NotAFile;
    else if (std::size_t(st.st_size) > kMaxLedgerFileSize)
        result = ReadResult::TooLarge;
    if (result == ReadResult::Ok) {
        const std::size_t size = std::size_t(st.st_size);
        // An empty file still asks for one byte, since sqlite3_malloc64(0) returns null, which
        // would look like a failed allocation.
        out.data = static_cast<unsigned char*>(sqlite3_malloc64(size ? size : 1));
        out.size = 0;
        if (!out.data)
            result = ReadResult::Failed;
        while (result == ReadResult::Ok && out.size < size) {
            const ssize_t n = ::read(fd, out.data + out.size, size - out.size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                result = ReadResult::Failed; // shrank while read, or an error
            else
                out.size += std::size_t(n);
        }
    }
    ::close(fd);
    return result;
}

} // namespace tallow
