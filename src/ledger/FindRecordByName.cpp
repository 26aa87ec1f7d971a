/*
 * Turns the list's current row into the database's current record: the hidden id moves the cursor,
 * then the condition checks the name found there. The cursor's place is part of the result,
 * because callers go on to read, change or remove whichever record is current.
 */
#include "ledger/FindRecordByName.h"

#include "ledger/GiftRecord.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

bool FindRecordByName(MainWindow& window, RowCondition condition) {
    RecordDatabase& db = *window.services().database;
    db.select(kLedgerAlias);
    db.goFirst();
    const RecordListView& list = *window.超级列表框记录;
    const std::uint64_t id = list.rows().recordIdOf(list.currentRow());
    if (id == 0 || !db.goToRecordId(id))
        return false;
    // A false answer here still leaves the cursor on the record found by id.
    return condition(window);
}

namespace {
bool NameMatchesCurrentRow(MainWindow& window) {
    const RecordListView& list = *window.超级列表框记录;
    const QString& rowName = list.rows().cell(list.currentRow(), 2);
    return window.services().database->readText(gift::Name) == rowName;
}
} // namespace

bool MatchRowToModify(MainWindow& window) {
    return NameMatchesCurrentRow(window);
}

bool MatchRowToDelete(MainWindow& window) {
    return NameMatchesCurrentRow(window);
}

bool MatchRowToShow(MainWindow& window) {
    return window.services().database->readText(gift::Name) == window.编辑框姓名->text();
}

} // namespace tallow
