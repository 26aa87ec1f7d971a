#include "query/NameSearch.h"

#include "ledger/GiftRecord.h"
#include "query/QueryBoxes.h"
#include "query/RecordMatcher.h"
#include "query/RecordScan.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void RunNameSearch(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    db.select(kLedgerAlias);
    db.goFirst();
    if (db.recordCount() == 0)
        return;
    const QString text = window.编辑框姓名查询->text();
    if (text.isEmpty())
        return;
    {
        RecordListModel::Refill refill(window.超级列表框记录->rows());
        window.超级列表框记录->rows().deleteAllRows();
        ScanRecords(window, RecordMatcher().nameOrInitials(text), TotalsWrite::AfterAppendedRow);
    }
    // The search stands alone: the query boxes are left blank for the next query or filter.
    MakeBlank(window.组合框礼由查询);
    MakeBlank(window.组合框关系查询);
    MakeBlank(window.组合框热度查询);
    MakeBlank(window.组合框金额);
}

} // namespace tallow
