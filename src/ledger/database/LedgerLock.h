#pragma once
// The lock that keeps a second copy of the program off an open ledger. It lies on a file beside
// the ledger ("." + the ledger's file name + ".lock"), since every save replaces the ledger file
// itself.
#include <QByteArray>

namespace tallow {

class FileOperations;

class LedgerLock {
public:
    enum class Result {
        Held,
        Busy,
        NotWritable, // the lock file cannot be made or written: the folder is read-only or not ours
        Failed,
    };

    LedgerLock() = default;
    ~LedgerLock();
    LedgerLock(const LedgerLock&) = delete;
    LedgerLock& operator=(const LedgerLock&) = delete;

    // Never waits: Busy when another open file description (another program) holds it.
    Result acquire(FileOperations& ops, const QByteArray& ledgerPath);
    void release();

private:
    int fd_ = -1;
};

} // namespace tallow
