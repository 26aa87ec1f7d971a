#include "ledger/RecordList.h"

#include "ledger/GiftRecord.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void AppendRecordRow(MainWindow& window, qint64& runningTotal) {
    RecordDatabase& db = *window.services().database;
    RecordListModel& rows = window.超级列表框记录->rows();
    ListRow row;
    row.recordId = db.currentRecordId();
    // The running number is the row count right after the append: the row's position.
    row.cells[0] = QString::number(rows.count() + 1);
    const qint32 amount = db.readInt(gift::Amount);
    row.cells[1] = db.readText(gift::Occasion);
    row.cells[2] = db.readText(gift::Name);
    row.cells[3] = QString::number(amount);
    row.cells[4] = db.readText(gift::Relation);
    row.cells[5] = db.readText(gift::Likelihood);
    row.cells[6] = db.readText(gift::Phone);
    row.cells[7] = db.readText(gift::Recorder);
    row.cells[8] = db.readText(gift::Date);
    row.cells[9] = db.readText(gift::Note);
    rows.appendRow(std::move(row));
    runningTotal += amount;
}

void WriteTotals(MainWindow& window, qint64 runningTotal) {
    window.标签反馈总金额->setText(QString::number(runningTotal));
    window.标签反馈总人数->setText(QString::number(window.超级列表框记录->rows().count()));
}

void ReloadRecordList(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    db.select(kLedgerAlias);
    db.goFirst();
    if (db.recordCount() == 0)
        return;
    RecordListModel& rows = window.超级列表框记录->rows();
    RecordListModel::Refill refill(rows);
    rows.deleteAllRows();
    const int count = db.recordCount();
    rows.reserve(count);
    qint64 total = 0;
    for (int i = 1; i <= count; ++i) {
        db.goTo(i);
        AppendRecordRow(window, total);
    }
    // The labels would be rewritten after every row; only the last write can be seen, so it is
    // made once.
    WriteTotals(window, total);
}

} // namespace tallow
