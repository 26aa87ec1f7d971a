/*
 * Holds an flock on a file beside the ledger for as long as fd_ is open: acquire opens and locks
 * it, and release, which the destructor also calls, closes it.
 */
#include "ledger/database/LedgerLock.h"

#include "ledger/database/FileOperations.h"

#include <cerrno>

#include <sys/file.h>
#include <unistd.h>

namespace tallow {

namespace {
// "/a/book" gives "/a/.book.lock"; with no slash, lastIndexOf returns -1 and the whole path is the
// name.
QByteArray LockPathOf(const QByteArray& ledgerPath) {
    const qsizetype slash = ledgerPath.lastIndexOf('/');
    return ledgerPath.left(slash + 1) + "." + ledgerPath.mid(slash + 1) + ".lock";
}
} // namespace

LedgerLock::~LedgerLock() {
    release();
}

LedgerLock::Result LedgerLock::acquire(FileOperations& ops, const QByteArray& ledgerPath) {
    release();
    const int fd = ops.openLockFile(LockPathOf(ledgerPath));
    if (fd < 0)
        return errno == EACCES || errno == EROFS || errno == EPERM ? Result::NotWritable
                                                                   : Result::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may overwrite errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

void LedgerLock::release() {
    // The lock file stays: removing it would let a waiting copy lock a file that is gone.
    if (fd_ >= 0)
        ::close(fd_);
    // Lets release be called again without closing a descriptor twice.
    fd_ = -1;
}

} // namespace tallow
