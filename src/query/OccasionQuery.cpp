/*
 * Lists the records of the chosen occasion, then blanks the other three boxes and names the view.
 * RunRelationQuery also comes here when an occasion is set and the relation is blank.
 */
#include "query/ComboQueries.h"

#include "ledger/GiftRecord.h"
#include "query/QueryBoxes.h"
#include "query/RecordMatcher.h"
#include "query/RecordScan.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void RunOccasionQuery(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    db.goFirst();
    if (db.recordCount() == 0)
        return;
    RecordListModel::Refill refill(window.超级列表框记录->rows());
    // Emptied before the blank test, so a blank occasion ends with no rows while totals and other
    // boxes stay.
    window.超级列表框记录->rows().deleteAllRows();
    if (IsBlank(window.组合框礼由查询))
        return;
    const QString occasion = window.组合框礼由查询->currentText();
    // By occasion alone: the boxes to the right are neither compared nor kept.
    ScanRecords(window, RecordMatcher().text(gift::Occasion, occasion),
                TotalsWrite::AfterEveryRecord);
    MakeBlank(window.组合框关系查询);
    MakeBlank(window.组合框热度查询);
    MakeBlank(window.组合框金额);
    window.标签反馈->setText(occasion);
}

} // namespace tallow
