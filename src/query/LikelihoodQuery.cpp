#include "query/ComboQueries.h"

#include "ledger/GiftRecord.h"
#include "query/QueryBoxes.h"
#include "query/RecordMatcher.h"
#include "query/RecordScan.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

namespace tallow {

void RunLikelihoodQuery(MainWindow& window) {
    RecordDatabase& db = *window.services().database;
    if (db.recordCount() == 0)
        return;
    if (window.组合框热度查询->currentIndex() == -1)
        return;
    if (AllQueryBoxesBlank(window)) {
        EmptyRecordList(window);
        return;
    }
    const QString likelihood = window.组合框热度查询->currentText();
    // With its own box blank while another is set nothing is scanned: the list and the totals
    // stay, and the reset below still runs.
    if (!likelihood.isEmpty()) {
        RecordListModel::Refill refill(window.超级列表框记录->rows());
        window.超级列表框记录->rows().deleteAllRows();
        db.select(kLedgerAlias);
        db.goFirst();
        RecordMatcher matcher;
        matcher.text(gift::Likelihood, likelihood);
        CompareIfSet(matcher, window.组合框关系查询, gift::Relation);
        CompareIfSet(matcher, window.组合框礼由查询, gift::Occasion);
        ScanRecords(window, matcher, TotalsWrite::AfterEveryRecord);
    }
    MakeBlank(window.组合框金额);
    window.标签反馈->setText(likelihood);
}

} // namespace tallow
