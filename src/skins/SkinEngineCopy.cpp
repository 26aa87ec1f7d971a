#include "skins/SkinEngineCopy.h"

#include "platform/Files.h"
#include "skins/SkinEngine.h"
#include "ui/Services.h"

#include "ledger/database/AtomicReplace.h"
#include "ledger/database/FileOperations.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tallow {

namespace {

// The ledger's durable replacement, its temporary file readable by every user like any
// installed library.
class LibraryFileOperations : public FileOperations {
public:
    int createTemporary(QByteArray& pathTemplate) override {
        const int fd = FileOperations::createTemporary(pathTemplate);
        if (fd >= 0 && ::fchmod(fd, 0755) != 0) {
            discard(fd, pathTemplate);
            return -1;
        }
        return fd;
    }
    // The copy's mode is its own, whatever the file it replaces had.
    bool keepAccess(int, const QByteArray&) override { return true; }
};

} // namespace

void CopyOneFile(const QString& source, const QString& destination, bool failIfExists) {
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return;
    if (failIfExists && QFileInfo::exists(destination))
        return;
    // Without replacing, even a file that appeared meanwhile is kept.
    LibraryFileOperations operations;
    ReplaceFile(operations, QFile::encodeName(destination),
                reinterpret_cast<const unsigned char*>(bytes.constData()),
                std::size_t(bytes.size()), !failIfExists);
}

void EnsureSkinEngineCopy(const Services& services) {
    const QString destination = ResolveSystemDirectory(services) + kSkinEngineFileName;
    if (PathExists(destination))
        return;
    // Only the program's own "Data" folder is a source: a copy from a folder that any user
    // can write would be loaded by every later start.
    CopyOneFile(services.runDirectory + "/Data/" + kSkinEngineFileName, destination, true);
}

} // namespace tallow
