#include "ledger/database/Ledger.h"

#include "ledger/database/AtomicReplace.h"
#include "ledger/database/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallow {

void Ledger::changed(std::function<void()> undoIt) {
    if (undo.empty())
        currentBeforeChanges = current;
    undo.push_back(std::move(undoIt));
}

void Ledger::rollBack() {
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        (*it)();
    if (!undo.empty())
        current = currentBeforeChanges;
    undo.clear();
    resync();
}

void Ledger::resync() {
    // Should this fail too, the next write tries again before it serialises anything.
    imageStale = !image->rebuild(records, nextId);
}

ReplaceResult Ledger::write(FileOperations& ops) {
    if (imageStale)
        resync();
    if (imageStale || !image->commit())
        return ReplaceResult::Failed;
    std::size_t size = 0;
    const unsigned char* plain = image->bytes(size);
    if (!plain)
        return ReplaceResult::Failed;
    if (!key)
        return ReplaceFile(ops, path, plain, size, true);
    const QByteArray sealed = SealEnvelope(header, *key, plain, size);
    if (sealed.isEmpty())
        return ReplaceResult::Failed;
    return ReplaceFile(ops, path, reinterpret_cast<const unsigned char*>(sealed.constData()),
                       std::size_t(sealed.size()), true);
}

bool Ledger::save(FileOperations& ops, const std::function<void()>& restore) {
    const ReplaceResult r = write(ops);
    if (r == ReplaceResult::Done) {
        undo.clear();
        return true;
    }
    restore();
    // The new file may already be in place (only the folder flush failed): put the old state
    // back on disk, so that the file holds what the caller is told.
    if (r == ReplaceResult::NotFlushed)
        write(ops);
    return false;
}

bool Ledger::saveChanges(FileOperations& ops) {
    return save(ops, [this] { rollBack(); });
}

QByteArray LedgerPath(const QString& path) {
    const QFileInfo file(path);
    const QString folder = QDir(file.absolutePath()).canonicalPath();
    const QString full = (folder.isEmpty() ? file.absolutePath() : folder) + "/" + file.fileName();
    return QFile::encodeName(full);
}

} // namespace tallow
