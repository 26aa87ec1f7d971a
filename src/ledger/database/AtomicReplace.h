#pragma once
// Durable replacement of a file: a temporary file in the same folder, written, flushed and
// closed, renamed over the old file, then the folder flushed.
#include <QByteArray>

#include <cstddef>

namespace tallow {

class FileOperations;

enum class ReplaceResult {
    Done,
    Failed,        // nothing changed: the old file stands, no temporary file is left
    NotFlushed,    // the new file is in place but the folder flush failed
    AlreadyExists, // (no replace) something stands at the path
};

// The temporary file is named "." + file name + ".XXXXXX.tmp", beside the file. A file that is
// replaced hands its permission bits and group on to the new one; a new file is the owner's only.
ReplaceResult ReplaceFile(FileOperations& ops, const QByteArray& path, const unsigned char* data,
                          std::size_t size, bool replace);
// Removes the temporary files that an interrupted replacement left beside the file.
void RemoveTemporaries(const QByteArray& path);

} // namespace tallow
