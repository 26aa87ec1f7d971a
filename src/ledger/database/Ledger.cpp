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
    if (!sealing.valid())
        return ReplaceFile(ops, path, plain, size, true);
    DerivedKey& with = resealing.valid() ? resealing : sealing;
    ReplaceResult result = ReplaceResult::Failed;
    {
        const QByteArray sealed = SealEnvelope(with.header, *with.key, plain, size);
        if (!sealed.isEmpty())
            result =
                ReplaceFile(ops, path, reinterpret_cast<const unsigned char*>(sealed.constData()),
                            std::size_t(sealed.size()), true);
    }
    if (result == ReplaceResult::Done && &with == &resealing) {
        sealing = std::move(resealing);
        resealing.reset();
    }
    return result;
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
    // A link is written through: the file it names is the one replaced, in its own folder, and
    // the link stays. A link that names nothing is kept as the path, so nothing is made there.
    if (file.isSymLink() && file.exists())
        return QFile::encodeName(file.canonicalFilePath());
    const QString folder = QDir(file.absolutePath()).canonicalPath();
    const QString full = (folder.isEmpty() ? file.absolutePath() : folder) + "/" + file.fileName();
    return QFile::encodeName(full);
}

} // namespace tallow
