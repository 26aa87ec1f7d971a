#include "query/ComboQueries.h"

#include "ledger/GiftRecord.h"
#include "query/QueryBoxes.h"
#include "query/RecordMatcher.h"
#include "query/RecordScan.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void RunRelationQuery(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    if (db.recordCount() == 0)
        return;
    const bool occasionSet = !IsBlank(window.组合框礼由查询);
    const bool relationSet = !IsBlank(window.组合框关系查询);
    if (occasionSet && !relationSet) {
        RunOccasionQuery(window);
        return;
    }
    if (AllQueryBoxesBlank(window)) {
        EmptyRecordList(window);
        return;
    }
    const QString relation = window.组合框关系查询->currentText();
    // With the occasion and the relation blank (only boxes to the right set) nothing is
    // scanned: the list and the totals stay, and the resets below still run.
    if (relationSet) {
        RecordListModel::Refill refill(window.超级列表框记录->rows());
        window.超级列表框记录->rows().deleteAllRows();
        db.select(kLedgerAlias);
        db.goFirst();
        RecordMatcher matcher;
        CompareIfSet(matcher, window.组合框礼由查询, gift::Occasion);
        matcher.text(gift::Relation, relation);
        ScanRecords(window, matcher, TotalsWrite::AfterAppendedRow);
    }
    MakeBlank(window.组合框热度查询);
    MakeBlank(window.组合框金额);
    window.标签反馈->setText(relation);
}

} // namespace tallow
