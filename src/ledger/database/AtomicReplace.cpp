/*
 * Writes new content to a hidden sibling and renames it over the target, so a reader finds either
 * the old file or the finished new one. ReplaceFile makes its system calls through FileOperations
 * and discards the sibling on each failure before the rename takes effect. RemoveTemporaries
 * recognises leftovers by the same naming pattern.
 */
#include "ledger/database/AtomicReplace.h"

#include "ledger/database/FileOperations.h"

#include <cerrno>

#include <dirent.h>
#include <unistd.h>

namespace tallow {

namespace {
// "/a/x" gives "/a", "/x" gives "/", and a bare "x" gives ".".
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
}
QByteArray NameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray TemporaryTemplate(const QByteArray& path) {
    return FolderOf(path) + "/." + NameOf(path) + ".XXXXXX.tmp";
}

bool IsTemporaryOf(const QByteArray& path, const QByteArray& candidateName) {
    const QByteArray prefix = "." + NameOf(path) + ".";
    // Ten is the six filled-in characters plus ".tmp": for "Data.edb" the prefix has 10
    // characters, so a match has 20.
    return candidateName.size() == prefix.size() + 10 && candidateName.startsWith(prefix) &&
           candidateName.endsWith(".tmp");
}
} // namespace

ReplaceResult ReplaceFile(FileOperations& ops, const QByteArray& path, const unsigned char* data,
                          std::size_t size, bool replace) {
    QByteArray temp = TemporaryTemplate(path);
    const int fd = ops.createTemporary(temp);
    if (fd < 0)
        return ReplaceResult::Failed;
    // A replaced file keeps who may read and write it; a new one stays the owner's alone.
    if (!ops.writeAll(fd, data, size) || (replace && !ops.keepAccess(fd, path)) || !ops.flush(fd)) {
        ops.discard(fd, temp);
        return ReplaceResult::Failed;
    }
    if (!ops.close(fd)) {
        // The descriptor is already spent, so -1 asks for the unlink alone.
        ops.discard(-1, temp);
        return ReplaceResult::Failed;
    }
    if (!ops.rename(temp, path, replace)) {
        // Read errno before discard(), whose own calls may overwrite it.
        const bool exists = errno == EEXIST;
        ops.discard(-1, temp);
        return exists && !replace ? ReplaceResult::AlreadyExists : ReplaceResult::Failed;
    }
    // The old file is already gone here, so this result must stay distinct from Failed.
    if (!ops.flushFolder(FolderOf(path)))
        return ReplaceResult::NotFlushed;
    return ReplaceResult::Done;
}

void RemoveTemporaries(const QByteArray& path) {
    const QByteArray folder = FolderOf(path);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (IsTemporaryOf(path, name))
            ::unlink((folder + "/" + name).constData());
    }
    ::closedir(dir);
}

} // namespace tallow
