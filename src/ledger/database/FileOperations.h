#pragma once
// The file operations a save and the ledger's lock make, behind one seam so that a test can make
// any of them fail.
#include <QByteArray>

#include <cstddef>

namespace tallow {

class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Creates a new file from a mkstemps() template ending in ".tmp"; the template is filled in.
    // Returns the descriptor or -1.
    virtual int createTemporary(QByteArray& pathTemplate);
    virtual bool writeAll(int fd, const unsigned char* data, std::size_t size);
    // Gives the new file the permission bits and, where this user may, the group of the file it
    // is to replace, so that a save does not take the file from another user who shares it.
    // A group this user may not give stays as it is; nothing standing at `replaced` is no fault.
    virtual bool keepAccess(int fd, const QByteArray& replaced);
    virtual bool flush(int fd);
    virtual bool close(int fd);
    // With replace false, fails when something already stands at `to`.
    virtual bool rename(const QByteArray& from, const QByteArray& to, bool replace);
    virtual bool flushFolder(const QByteArray& folder);
    // Cleanup after a failure: closes fd (when >= 0) and removes the file. Never reports.
    virtual void discard(int fd, const QByteArray& path);

    // Opens the lock file beside a ledger, creating it when missing. Returns the descriptor, or
    // -1 with errno set.
    virtual int openLockFile(const QByteArray& path);

    // The real operations of this system.
    static FileOperations& System();
};

} // namespace tallow
