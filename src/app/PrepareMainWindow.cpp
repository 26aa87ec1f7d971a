/*
 * Opens the ledger, making it on the first run, and then fills the main window and restores its
 * skin. A ledger held by another copy is the one failure passed up to the caller, and it stops the
 * work before the list is touched.
 */
#include "app/PrepareMainWindow.h"

#include "ledger/GiftRecord.h"
#include "ledger/RecordList.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "skins/SkinEngineCopy.h"
#include "skins/SkinHandlers.h"
#include "ui/MainWindow.h"

#include <QFile>
#include <QFileInfo>

namespace tallow {

namespace {
// Meaningful only straight after a failed open, before another call can replace the last error.
bool HeldElsewhere(const RecordDatabase& db) {
    return db.lastError() == DatabaseError::Locked;
}
} // namespace

bool OpenLedgerDatabase(MainWindow& window) {
    Services& s = window.services();
    RecordDatabase& db = *s.database;
    const QString path = s.runDirectory + "/" + kLedgerFileName;
    bool exists = PathExists(path);
    if (!exists)
        exists = QFileInfo::exists(path);
    // None of these results is checked: a failure leaves an empty ledger, and the window comes up.
    if (!exists) {
        db.create(path, GiftRecordFields());
        if (!db.open(path) && HeldElsewhere(db))
            return false;
        // The new file is opened plain, given its password and closed again, so the open below
        // treats new and existing ledgers alike.
        db.setPassword(s.settings->databasePassword());
        db.close();
        SetHiddenAttribute(path);
    }
    if (!db.open(path, kLedgerAlias, s.settings->databasePassword()) && HeldElsewhere(db))
        return false;
    db.goFirst();
    return true;
}

bool PrepareMainWindow(MainWindow& window) {
    window.选择框反筛->setChecked(true);
    if (!OpenLedgerDatabase(window))
        return false;
    ReloadRecordList(window);
    EnsureSkinEngineCopy(window.services());
    RestoreStoredSkin(window);
    return true;
}

} // namespace tallow
