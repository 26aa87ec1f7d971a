#include "app/PrepareMainWindow.h"

#include "ledger/GiftRecord.h"
#include "ledger/RecordList.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "skins/SkinEngineCopy.h"
#include "skins/SkinHandlers.h"
#include "ui/MainWindow.h"

#include <QFileInfo>

namespace tallow {

namespace {

// An earlier build wrote the new ledger unprotected and sealed it only afterwards; a start cut
// off in between left an unprotected ledger without records. That is an unfinished creation:
// it is sealed now. A file with records, or any other file, is left exactly as it is.
bool FinishInterruptedCreation(RecordDatabase& db, const QString& path, const QString& password) {
    if (!db.open(path))
        return false;
    const bool unfinished = db.recordCount() == 0;
    const bool sealed = unfinished && db.setPassword(password);
    db.close();
    if (sealed)
        SetHiddenAttribute(path);
    return sealed;
}

// A ledger that an earlier version sealed with the password it misread from the settings file:
// opened with that password, and sealed anew with the one written, so that from now on the
// written one opens it. Should that save fail, the ledger stays open under its old key and
// the next start tries again; nothing of it is lost, so nothing is said.
bool OpenUnderEarlierPassword(RecordDatabase& db, const QString& path, const Settings& settings) {
    const QString& earlier = settings.earlierDatabasePassword();
    if (earlier.isEmpty() || !db.open(path, kLedgerAlias, earlier))
        return false;
    db.setPassword(settings.databasePassword());
    return true;
}

} // namespace

LedgerAtStart OpenLedgerDatabase(MainWindow& window) {
    Services& s = window.services();
    RecordDatabase& db = *s.database;
    const QString path = s.runDirectory + "/" + kLedgerFileName;
    const QString& password = s.settings->databasePassword();
    bool exists = PathExists(path);
    if (!exists)
        exists = QFileInfo::exists(path);
    if (!exists) {
        // Created, protected and closed in one step, so that the file is sealed before it is
        // first put in place; the key derived for it serves the open below.
        if (db.create(path, GiftRecordFields(), password))
            SetHiddenAttribute(path);
    }
    bool opened = db.open(path, kLedgerAlias, password);
    if (!opened && db.lastError() == DatabaseError::WrongPassword &&
        FinishInterruptedCreation(db, path, password))
        opened = db.open(path, kLedgerAlias, password);
    if (!opened && exists && db.lastError() == DatabaseError::WrongPassword)
        opened = OpenUnderEarlierPassword(db, path, *s.settings);
    if (opened) {
        db.goFirst();
        return LedgerAtStart::Open;
    }
    if (db.lastError() == DatabaseError::Locked)
        return LedgerAtStart::HeldElsewhere;
    // Nothing there at all: the creation failed (a full disk, a folder that cannot be written).
    // The start goes on with an empty list; each change that cannot be saved says so.
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path))
        return LedgerAtStart::NotCreated;
    return db.lastError() == DatabaseError::FolderNotWritable ? LedgerAtStart::FolderNotWritable
                                                              : LedgerAtStart::CannotOpen;
}

LedgerAtStart PrepareMainWindow(MainWindow& window) {
    window.选择框反筛->setChecked(true);
    const LedgerAtStart ledger = OpenLedgerDatabase(window);
    if (ledger == LedgerAtStart::HeldElsewhere)
        return ledger;
    ReloadRecordList(window);
    EnsureSkinEngineCopy(window.services());
    RestoreStoredSkin(window);
    return ledger;
}

} // namespace tallow
