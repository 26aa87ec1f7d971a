#include "query/ComboQueries.h"

#include "ledger/GiftRecord.h"
#include "query/QueryBoxes.h"
#include "query/RecordMatcher.h"
#include "query/RecordScan.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void RunAmountQuery(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    if (db.recordCount() == 0)
        return;
    if (window.组合框金额->currentIndex() == -1)
        return;
    RecordListModel::Refill refill(window.超级列表框记录->rows());
    // Emptied before any box is read: with its own box blank the list ends empty.
    window.超级列表框记录->rows().deleteAllRows();
    if (AllQueryBoxesBlank(window))
        return; // the view keeps its name
    const QString amount = window.组合框金额->currentText();
    if (!amount.isEmpty()) {
        db.select(kLedgerAlias);
        db.goFirst();
        RecordMatcher matcher;
        matcher.amountText(amount);
        CompareIfSet(matcher, window.组合框礼由查询, gift::Occasion);
        CompareIfSet(matcher, window.组合框关系查询, gift::Relation);
        CompareIfSet(matcher, window.组合框热度查询, gift::Likelihood);
        ScanRecords(window, matcher, TotalsWrite::AfterEveryRecord);
    }
    window.标签反馈->setText(amount);
}

} // namespace tallow
