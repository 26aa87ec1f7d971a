#include "query/Filters.h"

#include "ledger/GiftRecord.h"
#include "query/QueryBoxes.h"
#include "query/RecordScan.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void RunFilter(MainWindow& window) {
    FilterRecordList(window, AmountSense::NotZero);
}

void RunReverseFilter(MainWindow& window) {
    FilterRecordList(window, AmountSense::Zero);
}

void FilterRecordList(MainWindow& window, AmountSense sense) {
    RecordListModel::Refill refill(window.超级列表框记录->rows());
    window.超级列表框记录->rows().deleteAllRows();
    if (window.services().database->recordCount() == 0)
        return;
    // Every pattern of blank and set boxes lists the records that pass the amount test and
    // equal every set box, so a relation alone narrows by relation as the query row does.
    RecordMatcher matcher;
    matcher.amountSense(sense);
    CompareIfSet(matcher, window.组合框礼由查询, gift::Occasion);
    CompareIfSet(matcher, window.组合框关系查询, gift::Relation);
    CompareIfSet(matcher, window.组合框热度查询, gift::Likelihood);
    CompareIfSet(matcher, window.组合框金额, gift::Amount);
    ScanRecords(window, matcher, TotalsWrite::AfterAppendedRow);
}

} // namespace tallow
