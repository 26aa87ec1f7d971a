#include "skins/SkinEngineCopy.h"

#include "skins/SkinEngine.h"
#include "ui/Services.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallow {

namespace {

bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Writes the bytes into a new temporary file beside the destination; its name, or empty.
QByteArray WriteTemporary(const QByteArray& destination, const QByteArray& bytes, mode_t mode) {
    QByteArray name = destination + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return {};
    const bool ok = WriteAll(fd, bytes.constData(), bytes.size()) && ::fchmod(fd, mode) == 0 &&
                    ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok) {
        ::unlink(name.constData());
        return {};
    }
    return name;
}

} // namespace

void CopyOneFile(const QString& source, const QString& destination, bool failIfExists) {
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return;
    const QByteArray target = QFile::encodeName(destination);
    if (failIfExists && QFileInfo::exists(destination))
        return;
    // Readable by every user, like any installed library.
    const QByteArray temporary = WriteTemporary(target, bytes, 0755);
    if (temporary.isEmpty())
        return;
    if (!failIfExists) {
        if (::rename(temporary.constData(), target.constData()) != 0)
            ::unlink(temporary.constData());
        return;
    }
    // link() refuses an existing name, so even a file that appeared meanwhile is kept.
    ::link(temporary.constData(), target.constData());
    ::unlink(temporary.constData());
}

void EnsureSkinEngineCopy(const Services& services) {
    const QString destination = ResolveSystemDirectory(services) + kSkinEngineFileName;
    if (QFileInfo::exists(destination))
        return;
    // Only the program's own "Data" folder is a source: a copy from a folder that any user
    // can write would be loaded by every later start.
    CopyOneFile(services.runDirectory + "/Data/" + kSkinEngineFileName, destination, true);
}

} // namespace tallow
