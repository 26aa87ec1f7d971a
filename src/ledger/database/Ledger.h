#pragma once
// One open ledger file: its lock, its key, the working copy of its records and the image in
// step with it, and the changes made since the last save (to undo them when a save fails).
#include "ledger/database/AtomicReplace.h"
#include "ledger/database/DerivedKey.h"
#include "ledger/database/LedgerImage.h"
#include "ledger/database/LedgerLock.h"

#include <functional>
#include <memory>

namespace tallow {

class FileOperations;

struct Ledger {
    QByteArray path; // absolute, its folder resolved
    LedgerLock lock;
    QList<FieldSpec> fields;
    std::vector<StoredRecord> records;
    std::uint64_t nextId = 1;
    int current = -1; // index into records, -1 for none
    std::unique_ptr<LedgerImage> image;
    DerivedKey sealing; // empty while the file has no password
    // A key at the program's own cost for a file sealed at another: it seals from the next save
    // on, so that the file moves to the new cost once.
    DerivedKey resealing;

    std::vector<std::function<void()>> undo; // unsaved changes, oldest first
    int currentBeforeChanges = -1;
    bool imageStale = false; // the image could not be put back in step with the records

    bool hasUnsavedChanges() const { return !undo.empty(); }
    // Records a change made to the working copy and the image.
    void changed(std::function<void()> undoIt);
    // Takes back every unsaved change, in the working copy and the image.
    void rollBack();
    // Rebuilds the image from the working copy.
    void resync();
    // Serialises, seals when there is a key, and replaces the file.
    ReplaceResult write(FileOperations& ops);
    // write(); on failure runs restore (back to the state before the change) and, when the new
    // file was already in place, writes that state again.
    bool save(FileOperations& ops, const std::function<void()>& restore);
    // save() that rolls the unsaved changes back on failure.
    bool saveChanges(FileOperations& ops);
};

// The ledger path as this program keeps it: absolute, with its folder's links resolved, and the
// file that a link names in place of the link.
QByteArray LedgerPath(const QString& path);

} // namespace tallow
