#include "ledger/FindRecordByName.h"
#include "ledger/GiftRecord.h"
#include "ledger/RecordHandlers.h"
#include "ledger/RecordList.h"
#include "ledger/SaveFailure.h"
#include "platform/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void DeleteRecord(MainWindow& window) {
    if (!FindRecordByName(window, MatchRowToDelete))
        return;
    RecordDatabase& db = *window.services().database;
    // Marking and purging are one change on disk.
    db.beginBatch();
    bool deleted = db.remove();
    deleted = db.purge() && deleted;
    deleted = db.commitBatch() && deleted;
    if (!deleted)
        window.services().dialogs->inform(&window, kDeleteNotSavedMessage);
    ReloadRecordList(window);
    // A refill of an empty ledger leaves the list alone; the deleted last row must not stay.
    if (db.recordCount() == 0) {
        RecordListModel& rows = window.超级列表框记录->rows();
        RecordListModel::Refill refill(rows);
        rows.deleteAllRows();
        WriteTotals(window, 0);
    }
}

} // namespace tallow
