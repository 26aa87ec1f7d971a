/*
 * Sends bytes to a file and remembers the first failure until the next open, so one bad write also
 * makes the later writes and the close answer false.
 */
#include "export/WriteTarget.h"

namespace tallow {

bool FileWriteTarget::open() {
    failed_ = false;
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool FileWriteTarget::write(const QByteArray& bytes) {
    if (file_.write(bytes) != bytes.size())
        failed_ = true;
    return !failed_;
}

bool FileWriteTarget::close() {
    if (!file_.isOpen())
        return false;
    // QFile buffers; a full disk often shows only here.
    if (!file_.flush())
        failed_ = true;
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        failed_ = true;
    return !failed_;
}

} // namespace tallow
