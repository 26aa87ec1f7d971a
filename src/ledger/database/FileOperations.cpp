/*
 * Carries out the file steps of a save directly as POSIX calls. Failures come back as false or -1,
 * and ReplaceFile reads errno after a failed rename, so that method must leave it intact on its
 * failing paths.
 */
#include "ledger/database/FileOperations.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallow {

int FileOperations::createTemporary(QByteArray& pathTemplate) {
    // The 4 is the length of ".tmp", which mkstemps leaves alone while it fills in the six X's
    // before it.
    const int fd = ::mkstemps(pathTemplate.data(), 4);
    if (fd >= 0)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

bool FileOperations::writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        // write() may take only part of the data, or be interrupted before taking any; the loop
        // goes on from the first unwritten byte.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool FileOperations::keepAccess(int fd, const QByteArray& replaced) {
    struct stat st;
    // With no file to copy from, the new one keeps the 0600 mode mkstemps gave it.
    if (::stat(replaced.constData(), &st) != 0)
        return errno == ENOENT;
    // The group first: a change of group may clear bits that the mode then sets again. Set-user
    // and set-group bits are not carried over to a data file.
    if (::fchown(fd, uid_t(-1), st.st_gid) != 0 && errno != EPERM)
        return false;
    // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
    return ::fchmod(fd, st.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID)) == 0;
}

bool FileOperations::flush(int fd) {
    return ::fsync(fd) == 0;
}

bool FileOperations::close(int fd) {
    return ::close(fd) == 0;
}

bool FileOperations::rename(const QByteArray& from, const QByteArray& to, bool replace) {
    if (replace)
        return ::rename(from.constData(), to.constData()) == 0;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors, EEXIST among them, go straight back, because the link fallback is only for a
    // missing feature.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a hard link fails just as well when `to` exists.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

bool FileOperations::flushFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    // close() stands first so that it runs even when the fsync failed.
    return ::close(fd) == 0 && ok;
}

void FileOperations::discard(int fd, const QByteArray& path) {
    if (fd >= 0)
        ::close(fd);
    ::unlink(path.constData());
}

int FileOperations::openLockFile(const QByteArray& path) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

FileOperations& FileOperations::System() {
    static FileOperations system;
    return system;
}

} // namespace tallow
